"""A pupil in a real browser: Chromium, headless, sized as a phone, joins a
live test, answers every question, reloads the page half-way, loses the
session cookie and is let back in by the teacher with the answers given,
finishes, and prints the feedback the page shows once the teacher stops.

usage: live_browser.py URL CODE NAME SCREENSHOT.png
Exit status 0 when the test was sat to the end; the last line printed is
the feedback (or the note) the page shows.
"""
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support import expected_conditions as ec
from selenium.webdriver.support.ui import WebDriverWait


def main():
    url, code, name, screenshot = sys.argv[1:5]
    profile = tempfile.TemporaryDirectory(prefix="pondera-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--user-data-dir=" + profile.name):
        options.add_argument(flag)
    # A phone: 390 x 844 CSS pixels at twice the density.
    options.add_experimental_option("mobileEmulation",
                                    {"deviceMetrics": {"width": 390, "height": 844, "pixelRatio": 2.0}})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    wait = WebDriverWait(driver, 20)
    visible = lambda id_: wait.until(ec.visibility_of_element_located((By.ID, id_)))
    try:
        driver.get(url)
        visible("joinView")
        driver.find_element(By.ID, "code").send_keys(code)
        # Typed in small letters: each word gets its capital as in the runner.
        driver.find_element(By.ID, "name").send_keys(name.lower())
        typed = driver.find_element(By.ID, "name").get_attribute("value")
        if typed != name:
            raise SystemExit("the name box shows %r, not %r" % (typed, name))
        driver.find_element(By.ID, "joinButton").click()

        # The teacher presses Start; the first question comes by itself.
        WebDriverWait(driver, 30).until(ec.visibility_of_element_located((By.ID, "questionView")))
        count = int(driver.find_element(By.ID, "number").text.split()[-1])
        shot_taken = False
        for k in range(1, count + 1):
            wait.until(ec.text_to_be_present_in_element((By.ID, "number"), "Question %d of" % k))
            inputs = driver.find_elements(By.CSS_SELECTOR, "#answers input")
            if not inputs:
                raise SystemExit("question %d shows no answers" % k)
            # The first answer shown, by clicking its text, as a pupil would.
            driver.find_elements(By.CSS_SELECTOR, "#answers label span")[0].click()
            if not driver.find_elements(By.CSS_SELECTOR, "#answers input")[0].is_selected():
                raise SystemExit("question %d: the answer was not selected" % k)
            if k == 2:
                # A reload keeps the place and the answer.
                # once the answer has reached the teacher's computer
                WebDriverWait(driver, 10).until(lambda d: d.execute_script(
                    "return document.documentElement.dataset.busy === '0'"))
                driver.refresh()
                wait.until(ec.text_to_be_present_in_element((By.ID, "number"), "Question 2 of"))
                if not driver.find_elements(By.CSS_SELECTOR, "#answers input")[0].is_selected():
                    raise SystemExit("the answer to question 2 was lost by the reload")
            if k == 3:
                # The cookie goes (the browser was closed): the page asks to
                # join again, the name is refused as in use until the teacher
                # lets the pupil back in, and then the pupil is back at
                # question 3 with the answer given.
                WebDriverWait(driver, 10).until(lambda d: d.execute_script(
                    "return document.documentElement.dataset.busy === '0'"))
                driver.delete_all_cookies()
                driver.refresh()
                visible("joinView")
                driver.find_element(By.ID, "code").send_keys(code)
                driver.find_element(By.ID, "name").send_keys(name.lower())
                driver.find_element(By.ID, "joinButton").click()
                wait.until(ec.text_to_be_present_in_element((By.ID, "joinError"), "already joined"))
                driver.find_element(By.ID, "joinButton").click()
                wait.until(ec.visibility_of_element_located((By.ID, "questionView")))
                wait.until(ec.text_to_be_present_in_element((By.ID, "number"), "Question 3 of"))
                if not driver.find_elements(By.CSS_SELECTOR, "#answers input")[0].is_selected():
                    raise SystemExit("the answer to question 3 was lost when the pupil was let back in")
            if not shot_taken and driver.find_element(By.ID, "pictureFrame").is_displayed():
                WebDriverWait(driver, 10).until(lambda d: d.execute_script(
                    "const i = document.getElementById('picture'); return i.complete && i.naturalWidth > 0"))
                driver.save_screenshot(screenshot)
                shot_taken = True
            if k < count:
                driver.find_element(By.ID, "nextButton").click()
                # A question with several correct answers warns: Ignore.
                try:
                    WebDriverWait(driver, 2).until(ec.visibility_of_element_located((By.ID, "warning")))
                    driver.find_element(By.ID, "ignoreButton").click()
                except Exception:
                    pass
        if not shot_taken:
            driver.save_screenshot(screenshot)

        driver.find_element(By.ID, "finishButton").click()
        while True:
            WebDriverWait(driver, 20).until(lambda d: d.find_element(By.ID, "doneView").is_displayed()
                                            or d.find_element(By.ID, "warning").is_displayed())
            if driver.find_element(By.ID, "doneView").is_displayed():
                break
            driver.find_element(By.ID, "ignoreButton").click()
        # The feedback comes when the teacher stops the test; the page asks by itself.
        WebDriverWait(driver, 30).until(lambda d: d.find_element(By.ID, "feedback").is_displayed())
        shown = driver.find_element(By.ID, "feedback").text
        print(shown.replace("\n", " | "))
    finally:
        driver.quit()
        profile.cleanup()


if __name__ == "__main__":
    main()
