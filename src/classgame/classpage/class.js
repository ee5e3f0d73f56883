// The pupils' page of a class game. The question is on the board; this page
// shows the four answers as buttons while the class votes, then whether the
// pupil's own answer was right, with their points and place. Everything comes
// from the teacher's computer as plain text; a reload or a lost connection
// picks up where the pupil was.
"use strict";

const $ = (id) => document.getElementById(id);
const views = ["joinView", "waitView", "lateView", "questionView", "overView"];
const buttons = Array.from(document.querySelectorAll(".answer"));
let state = null; // the state last shown
let pollTimer = 0;
let voting = false;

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

function schedulePoll(ms) {
  clearTimeout(pollTimer);
  pollTimer = setTimeout(refresh, ms);
}

async function refresh() {
  const { status, data } = await request("GET", "/state");
  if (status === 401) {
    showJoin("");
    return;
  }
  if (status === 200) showState(data);
  schedulePoll(state && state.phase === "open" ? 500 : 900);
}

function showJoin(error) {
  state = null;
  document.documentElement.dataset.phase = "join";
  $("pupilName").textContent = "Pondera";
  $("score").hidden = true;
  $("joinError").textContent = error;
  show("joinView");
  $("joinButton").disabled = false;
}

function showScore(s) {
  $("pupilName").textContent = s.name;
  $("points").textContent = String(s.points);
  $("place").textContent = s.place > 0 ? "place " + s.place + " of " + s.players : "";
  $("score").hidden = false;
}

function showState(s) {
  state = s;
  document.documentElement.dataset.phase = s.phase;
  document.documentElement.dataset.question = String(s.question || 0);
  showScore(s);
  if (s.phase === "lobby" || s.phase === "between") {
    $("waitName").textContent = s.name;
    $("waitText").textContent = s.phase === "lobby"
      ? "Wait for your teacher to start the game."
      : "Watch the board: the answers come here when the question is asked.";
    show("waitView");
    return;
  }
  if (s.phase === "late") {
    show("lateView");
    return;
  }
  if (s.phase === "over") {
    $("finalPlace").textContent = s.place > 0 ? "Your place: " + s.place + " of " + s.players : "";
    $("finalPoints").textContent = "Your points: " + s.points + " (" + s.right + " right)";
    show("overView");
    return;
  }
  $("number").textContent = "Question " + s.question;
  buttons.forEach((button, box) => {
    button.querySelector(".text").textContent = s.answers[box];
    button.classList.toggle("gone", !s.available[box]);
    button.classList.toggle("chosen", s.vote === box && s.phase !== "shown");
    button.classList.toggle("right", s.phase === "shown" && s.correct === box);
    button.classList.toggle("wrong", s.phase === "shown" && s.vote === box && s.correct !== box);
    button.disabled = s.phase !== "open" || !s.available[box];
    button.setAttribute("aria-pressed", s.vote === box ? "true" : "false");
  });
  let text = "";
  if (s.phase === "open") {
    text = s.vote >= 0 ? "Your answer: " + "ABCD"[s.vote] + ". You may change it until the votes close." : "Choose your answer.";
    if (typeof s.msLeft === "number") text += " " + Math.ceil(s.msLeft / 1000) + " s";
  } else if (s.phase === "locked") {
    text = s.vote >= 0 ? "Your answer: " + "ABCD"[s.vote] + ". The votes are closed." : "The votes are closed.";
  } else if (s.phase === "shown") {
    if (s.vote < 0) text = "You did not answer.";
    else if (s.vote === s.correct) text = "Right! +" + s.gained + " points";
    else text = "Wrong.";
  }
  $("status").textContent = text;
  show("questionView");
}

async function vote(box) {
  if (!state || state.phase !== "open" || voting) return;
  voting = true;
  const { status, data } = await request("POST", "/vote", { q: String(state.question), box: String(box) });
  voting = false;
  if (status === 200) showState(data);
  else if (status === 401) showJoin("");
  else refresh();
}

buttons.forEach((button, box) => button.addEventListener("click", () => vote(box)));

$("joinForm").addEventListener("submit", async (event) => {
  event.preventDefault();
  $("joinButton").disabled = true;
  const { status, data } = await request("POST", "/join", { code: $("code").value, name: $("name").value });
  if (status === 200) {
    showState(data);
    schedulePoll(700);
  } else {
    showJoin(data.error || "The teacher's computer did not answer. Please try again.");
  }
});

refresh();
