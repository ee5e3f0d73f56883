"""Three pupils in real browsers: Chromium, headless, sized as phones, join a
class game and vote on each question as the test program tells them on
standard input.

usage: class_browser.py URL CODE SCREENSHOT.png
Commands, one a line:
  vote Q A B   on question Q the first two pupils press box A, the third box B
  end          wait for the end of the game and print each page's place
Each command is answered "ok" on standard output once the pages show it.
Exit status 0 when every command was carried out.
"""
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support import expected_conditions as ec
from selenium.webdriver.support.ui import WebDriverWait

NAMES = ["Pupil One", "Pupil Two", "Pupil Three"]


def browser(profiles):
    profile = tempfile.TemporaryDirectory(prefix="pondera-chromium-")
    profiles.append(profile)
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--user-data-dir=" + profile.name):
        options.add_argument(flag)
    # A phone: 390 x 844 CSS pixels at twice the density.
    options.add_experimental_option("mobileEmulation",
                                    {"deviceMetrics": {"width": 390, "height": 844, "pixelRatio": 2.0}})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def phase_is(driver, phase, question=None):
    root = driver.find_element(By.TAG_NAME, "html")
    if root.get_attribute("data-phase") != phase:
        return False
    return question is None or root.get_attribute("data-question") == str(question)


def say(text):
    print(text, flush=True)


def main():
    url, code, screenshot = sys.argv[1:4]
    profiles = []
    drivers = []
    try:
        for name in NAMES:
            driver = browser(profiles)
            drivers.append(driver)
            driver.get(url)
            WebDriverWait(driver, 20).until(ec.visibility_of_element_located((By.ID, "joinView")))
            driver.find_element(By.ID, "code").send_keys(code)
            driver.find_element(By.ID, "name").send_keys(name)
            driver.find_element(By.ID, "joinButton").click()
            WebDriverWait(driver, 20).until(ec.visibility_of_element_located((By.ID, "waitView")))
        say("joined")
        shot_taken = False
        for line in sys.stdin:
            words = line.split()
            if not words:
                continue
            if words[0] == "vote":
                question, first, other = int(words[1]), int(words[2]), int(words[3])
                for i, driver in enumerate(drivers):
                    box = first if i < 2 else other
                    WebDriverWait(driver, 30).until(lambda d: phase_is(d, "open", question))
                    button = driver.find_element(By.CSS_SELECTOR, ".answer[data-box='%d']" % box)
                    if not button.text.strip():
                        raise SystemExit("question %d: box %d shows no answer" % (question, box))
                    button.click()
                    WebDriverWait(driver, 10).until(
                        lambda d: "chosen" in button.get_attribute("class") or not phase_is(d, "open"))
                    if i == 0 and not shot_taken:
                        driver.save_screenshot(screenshot)
                        shot_taken = True
                say("ok")
            elif words[0] == "end":
                for driver in drivers:
                    WebDriverWait(driver, 30).until(ec.visibility_of_element_located((By.ID, "overView")))
                    say(driver.find_element(By.ID, "finalPlace").text)
                say("ok")
                return 0
        raise SystemExit("the commands ended before the game")
    finally:
        for driver in drivers:
            driver.quit()


if __name__ == "__main__":
    sys.exit(main())
