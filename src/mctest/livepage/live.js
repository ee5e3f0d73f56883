// The pupils' page of a live test. Everything the pupil sees comes from the
// teacher's computer as plain text; the page keeps no answers of its own, so a
// reload or a lost connection picks up where the pupil was.
"use strict";

const $ = (id) => document.getElementById(id);
// The texts the script shows, in the page's language (the teacher's computer
// fills them in).
const said = (name) => document.body.dataset[name];
const views = ["joinView", "waitView", "questionView", "doneView", "stoppedView"];
let current = null; // the state last shown
let queue = Promise.resolve(); // requests go one after another, in order
let pollTimer = 0;

function show(view) {
  for (const v of views) $(v).hidden = v !== view;
}

async function request(method, path, fields) {
  const options = { method, credentials: "same-origin", cache: "no-store" };
  if (fields) {
    options.headers = { "Content-Type": "application/x-www-form-urlencoded" };
    options.body = new URLSearchParams(fields).toString();
  }
  for (;;) {
    try {
      const response = await fetch(path, options);
      $("connection").hidden = true;
      let data = {};
      try { data = await response.json(); } catch (e) { data = {}; }
      return { status: response.status, data };
    } catch (e) {
      // No answer from the teacher's computer: try again until there is one.
      $("connection").hidden = false;
      await new Promise((r) => setTimeout(r, 2000));
    }
  }
}

// Runs requests in the order they were asked for. The page is marked busy
// while any is on its way.
let pending = 0;
function send(method, path, fields) {
  pending += 1;
  document.documentElement.dataset.busy = "1";
  const next = queue.then(() => request(method, path, fields));
  queue = next.catch(() => {}).then(() => {
    pending -= 1;
    if (pending === 0) document.documentElement.dataset.busy = "0";
  });
  return next;
}

function schedulePoll(ms) {
  clearTimeout(pollTimer);
  pollTimer = setTimeout(refresh, ms);
}

async function refresh() {
  const { status, data } = await send("GET", "/state");
  if (status === 401 || status === 403) {
    showJoin(status === 403 ? data.error : "");
    return;
  }
  if (status === 200) showState(data);
}

function showJoin(error) {
  current = null;
  $("testName").textContent = "Pondera";
  $("pupilName").textContent = "";
  $("joinError").textContent = error || "";
  show("joinView");
  $("code").focus();
}

function showState(s) {
  current = s;
  $("testName").textContent = s.test || "Pondera";
  $("pupilName").textContent = s.name || "";
  clearTimeout(pollTimer);
  if (s.phase === "waiting") {
    $("waitName").textContent = s.name;
    show("waitView");
    schedulePoll(2000);
  } else if (s.phase === "running") {
    showQuestion(s);
    schedulePoll(10000); // notices when the teacher stops the test
  } else if (s.phase === "finished") {
    const feedback = $("feedback");
    feedback.hidden = !s.feedback;
    feedback.textContent = (s.feedback || "").replace(/\r\n/g, "\n").replace(/^\n+/, "");
    $("doneNote").hidden = !!s.feedback;
    $("feedbackLater").hidden = !s.feedbackLater;
    show("doneView");
    // The feedback comes when the teacher stops the test.
    if (s.feedbackLater) schedulePoll(5000);
  } else {
    show("stoppedView");
  }
}

function showQuestion(s) {
  $("number").textContent = said("questionOf").replace("%1", s.question).replace("%2", s.count);
  $("questionText").textContent = s.text;

  const frame = $("pictureFrame");
  const img = $("picture");
  frame.hidden = !s.picture;
  frame.classList.toggle("fit", !!s.fit);
  if (s.picture) {
    const src = "/picture/" + s.question;
    if (img.getAttribute("src") !== src) img.setAttribute("src", src);
    img.onerror = () => { frame.hidden = true; };
  } else {
    img.removeAttribute("src");
  }

  const answers = $("answers");
  while (answers.children.length > 1) answers.removeChild(answers.lastChild);
  const several = s.panel === "several";
  s.options.forEach((text, position) => {
    const label = document.createElement("label");
    label.className = "answer";
    const input = document.createElement("input");
    input.type = several ? "checkbox" : "radio";
    input.name = "answer";
    input.value = String(position);
    input.checked = !!s.selected[position];
    input.addEventListener("change", () => answerChanged(s.question));
    const span = document.createElement("span");
    span.textContent = text;
    label.append(input, span);
    answers.append(label);
  });
  const note = $("note");
  note.hidden = !several;
  note.textContent = s.note || "";

  $("backButton").disabled = s.question <= 1;
  $("nextButton").disabled = s.question >= s.count;
  show("questionView");
}

function answerChanged(question) {
  const chosen = [];
  document.querySelectorAll("#answers input").forEach((input) => {
    if (input.checked) chosen.push(input.value);
  });
  if (current) current.selected = current.options.map((_, p) => chosen.includes(String(p)));
  send("POST", "/answer", { q: String(question), sel: chosen.join(",") }).then(({ status }) => {
    if (status !== 200) refresh();
  });
}

// The warning window: resolves true for "Ignore", false for "Go back".
function warn(text) {
  return new Promise((resolve) => {
    $("warningText").textContent = text;
    $("warning").hidden = false;
    $("goBackButton").focus();
    const done = (goOn) => {
      $("warning").hidden = true;
      $("ignoreButton").onclick = null;
      $("goBackButton").onclick = null;
      resolve(goOn);
    };
    $("ignoreButton").onclick = () => done(true);
    $("goBackButton").onclick = () => done(false);
  });
}

async function go(to) {
  if (!current) return;
  let { status, data } = await send("POST", "/go", { to: String(to), check: "1" });
  if (status === 200 && data.warning) {
    if (!(await warn(data.warning))) return;
    ({ status, data } = await send("POST", "/go", { to: String(to), check: "0" }));
  }
  if (status === 200) showState(data);
  else refresh();
}

async function finish() {
  let passed = 0;
  for (;;) {
    const { status, data } = await send("POST", "/finish", { passed: String(passed) });
    if (status !== 200) return refresh();
    if (!data.warning) return showState(data);
    if (!(await warn(data.warning))) {
      if (data.unanswered) {
        const back = await send("POST", "/go", { to: String(data.unanswered), check: "0" });
        if (back.status === 200) showState(back.data);
      }
      return;
    }
    passed = data.passed;
  }
}

// The name as the runner's name window takes it: each word starts with a
// capital as it is typed, and characters a file name cannot hold are refused.
function nameInput(event) {
  const box = $("name");
  let value = box.value.replace(/[\\/<>:"|?*\u0000-\u001f\u007f]/g, "").replace(/\.\.+/g, ".");
  const at = box.selectionStart;
  if (event.inputType === "insertText" && event.data && event.data.length === 1 && at > 0) {
    const typed = value.charAt(at - 1);
    if (typed >= "a" && typed <= "z" && (at === 1 || value.charAt(at - 2) === " "))
      value = value.slice(0, at - 1) + typed.toUpperCase() + value.slice(at);
  }
  if (value !== box.value) {
    box.value = value;
    box.setSelectionRange(at, at);
  }
  updateJoin();
}

function updateJoin() {
  $("joinButton").disabled = !/^[0-9]{4}$/.test($("code").value) || $("name").value.replace(/ +$/, "") === "";
}

async function join(event) {
  event.preventDefault();
  if ($("joinButton").disabled) return;
  $("joinButton").disabled = true;
  const { status, data } = await send("POST", "/join", { code: $("code").value, name: $("name").value });
  updateJoin();
  if (status === 200) {
    showState(data);
  } else {
    $("joinError").textContent = data.error || said("wentWrong");
    if (status === 409) $("name").focus();
  }
}

document.addEventListener("DOMContentLoaded", () => {
  $("joinForm").addEventListener("submit", join);
  $("name").addEventListener("input", nameInput);
  $("code").addEventListener("input", () => {
    $("code").value = $("code").value.replace(/[^0-9]/g, "");
    updateJoin();
  });
  $("backButton").addEventListener("click", () => go(current.question - 1));
  $("nextButton").addEventListener("click", () => go(current.question + 1));
  $("finishButton").addEventListener("click", finish);
  document.addEventListener("keydown", (e) => {
    if (e.key === "Escape" && !$("warning").hidden) $("goBackButton").click();
  });
  refresh();
});
