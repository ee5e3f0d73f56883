/*
 * Holds the games editor's list of questions and the five-box form that shows one of them.
 * controls() decides which commands may run, and each command checks it before doing anything.
 * ok() copies the form into a slot. Every change to the list is recorded as a before-and-after
 * snapshot for Undo and Redo. Saving runs keepForm, checkStorable, mayWriteOver and write in that
 * order, and the file's stamp from the last read or write guards against writing over someone
 * else's change. The shared state's bank font and path are written directly as the list is opened,
 * saved or given a font.
 */
#include "editor/gamefiledocument.h"

#include "questions/editormessages.h"
#include "shell/sharedstate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Played before every refusal or question box the editor shows.
const QString kMistakeSound = QStringLiteral("Mistake.wav");

// One of the editor's messages held in English, in the interface's language.
QString shown(const QString &message)
{
    // translate takes a C string, so the English text is passed as UTF-8 and used as the lookup
    // key under the "GameFileDocument" context.
    return QCoreApplication::translate("GameFileDocument", message.toUtf8().constData());
}

} // namespace

// Examples: "quiz" gets ".pdg" added, giving "quiz.pdg". "quiz.txt" has its last four characters
// replaced, giving "quiz.pdg". "notes.text" has no dot four characters from the end, so it becomes
// "notes.text.pdg".
QString WithPdgExtension(const QString &path)
{
    const qsizetype n = path.size();
    if (n < 4 || path[n - 4] != u'.')
        return path + QStringLiteral(".pdg");
    if (!path.endsWith(QStringLiteral(".pdg")))
        return path.left(n - 4) + QStringLiteral(".pdg");
    return path;
}

GameFileDocument::GameFileDocument(SharedState &state, EditorDialogs &dialogs)
    : m_state(state), m_dialogs(dialogs)
{
}

// ---------------------------------------------------------------------------
// What the window shows

qint16 GameFileDocument::categoryCount(Category category) const
{
    qint16 n = 0;
    for (const GameQuestion &q : m_slots)
        if (q.category == category)
            ++n;
    return n;
}

int GameFileDocument::shownNumber() const
{
    // While a new question is pending, the counter shows the slot it will become. For example,
    // with 12 questions it shows 13, and with none it shows 0.
    if (!m_pending)
        return m_current;
    return count() == 0 ? 0 : count() + 1;
}

QString GameFileDocument::counterText() const
{
    // While pending, the total is the shown number itself, so the counter reads " Question 13 of
    // 13", or "0 of 0" for an empty list.
    const int total = m_pending ? shownNumber() : count();
    return QCoreApplication::translate("GameFileDocument", " Question %1 of %2")
        .arg(shownNumber())
        .arg(total);
}

bool GameFileDocument::formComplete() const
{
    for (const QString &text : m_boxes)
        if (text.isEmpty())
            return false;
    return true;
}

QString GameFileDocument::fileNameText() const
{
    return m_name.isEmpty() ? QString() : m_name + u' ';
}

QString GameFileDocument::startFolder() const
{
    return m_folder.isEmpty() ? m_state.folders.documents : m_folder;
}

bool GameFileDocument::needsSaveQuestion() const
{
    // Only typing counts: an edited form whose boxes are all empty does not make the editor ask
    // about saving.
    bool typed = false;
    for (const QString &text : m_boxes)
        typed = typed || !text.isEmpty();
    return (m_changed && count() > 0) || (m_edited && typed);
}

const DisplayFont &GameFileDocument::font() const
{
    return m_state.bank.font;
}

void GameFileDocument::setPaletteTarget(int box)
{
    // Any box outside 0 to 4 means no palette target.
    m_paletteTarget = box >= 0 && box < kBoxes ? box : -1;
}

EditorControls GameFileDocument::controls() const
{
    const int n = count();
    const bool complete = formComplete();
    EditorControls c;
    c.ok = m_edited && complete;
    // Navigation and New Question are off while the form is edited, so unconfirmed typing is never
    // dropped by moving away. Next and Last are also off while a question is pending, because the
    // pending slot already lies past the last one.
    c.newQuestion = !m_pending && !m_edited && n < kMaxQuestions;
    c.deleteQuestion = n > 0;
    c.first = c.previous = !m_edited && m_current > 1;
    c.next = c.last = !m_edited && !m_pending && m_current < n;
    // A form with an empty box stops the list being saved until it is
    // filled or left.
    c.print = n > 0 && complete;
    // A finished question on screen is saved with the list (Save confirms it
    // first), even as the first question of a new list.
    c.saveAs = (n > 0 || c.ok) && complete;
    // Save stays on with no list changes while a finished form waits to be confirmed, because
    // save() confirms it first.
    c.save = c.saveAs && (m_changed || c.ok);
    // Questions are inserted after slot N: not while the form is to become
    // slot N + 1, nor while it holds changes that are not confirmed.
    c.insertFile = n > 0 && !m_pending && !m_edited;
    // Close is offered only for a list tied to a file.
    c.close = !m_path.isEmpty();
    return c;
}

// ---------------------------------------------------------------------------
// The form and the list

void GameFileDocument::reset()
{
    m_name.clear();
    m_path.clear();
    m_stamp = {};
    m_slots.clear();
    clearForm();
    m_grade = Category::Easy;
    m_current = 1;
    m_pending = true;
    m_edited = false;
    m_changed = false;
    // The palette starts on the question box of the fresh form.
    m_paletteTarget = 0;
    m_history.clear();
    // The bank's counts are the editor's while it is shown; the path and the
    // display font stay.
    m_state.closeGameFile();
}

void GameFileDocument::clearForm()
{
    for (QString &text : m_boxes)
        text.clear();
}

void GameFileDocument::editBox(int box, const QString &text)
{
    // Setting a box to the text it already holds leaves the form unedited.
    if (box < 0 || box >= kBoxes || m_boxes[static_cast<size_t>(box)] == text)
        return;
    m_boxes[static_cast<size_t>(box)] = text;
    m_edited = true;
}

void GameFileDocument::chooseGrade(Category grade)
{
    m_grade = grade;
    m_edited = true;
    m_paletteTarget = -1;
}

bool GameFileDocument::ok()
{
    if (!controls().ok)
        return false;
    // The snapshot is taken before anything changes so that Undo returns to it. The label is
    // chosen while m_pending still says whether this is a new slot. For example, with 12 questions
    // pending, the label names question 13, the slot is appended and m_current becomes 13.
    const GameListState before = snapshot();
    const QString change = m_pending ? changes::addQuestion(count() + 1) : changes::changeQuestion(m_current);
    if (m_pending) {
        m_slots.append(GameQuestion{});
        m_current = count();
        m_pending = false;
    }
    GameQuestion &q = m_slots[m_current - 1];
    q.text = m_boxes[0];
    // Box 1 is the correct answer and goes to answers[0]; boxes 2 to 4 go to answers[1] to
    // answers[2].
    for (size_t i = 0; i < 4; ++i)
        q.answers[i] = m_boxes[i + 1];
    q.category = m_grade;
    m_edited = false;
    m_changed = true;
    m_paletteTarget = -1;
    record(change, before);
    return true;
}

void GameFileDocument::newQuestion()
{
    if (!controls().newQuestion)
        return;
    // The list is not touched: only the form is cleared, and the pending slot becomes N + 1.
    m_current = count() + 1;
    m_pending = true;
    m_edited = false;
    clearForm();
    m_paletteTarget = 0;
}

void GameFileDocument::showSlot(int k)
{
    // There is no bounds check here, so callers must pass k from 1 to count().
    const GameQuestion &q = m_slots[k - 1];
    m_boxes[0] = q.text;
    for (size_t i = 0; i < 4; ++i)
        m_boxes[i + 1] = q.answers[i];
    m_grade = q.category;
    m_current = k;
    m_pending = false;
    m_edited = false;
}

void GameFileDocument::goTo(int k)
{
    // Out-of-range targets are ignored. For example, goTo(1) on an empty list does nothing.
    if (k < 1 || k > count())
        return;
    showSlot(k);
    m_paletteTarget = 0;
}

bool GameFileDocument::goFirst()
{
    if (!controls().first)
        return false;
    goTo(1);
    return true;
}

bool GameFileDocument::goPrevious()
{
    if (!controls().previous)
        return false;
    goTo(m_current - 1);
    return true;
}

bool GameFileDocument::goNext()
{
    if (!controls().next)
        return false;
    goTo(m_current + 1);
    return true;
}

bool GameFileDocument::goLast()
{
    if (!controls().last)
        return false;
    goTo(count());
    return true;
}

bool GameFileDocument::deleteQuestion()
{
    if (!controls().deleteQuestion)
        return false;
    // The sound comes before the confirmation dialog.
    m_state.sound.play(kMistakeSound);
    if (!m_dialogs.confirmDelete())
        return false;
    const GameListState before = snapshot();
    const QString change = changes::deleteQuestion(m_current);
    // count() is at least 1 here because deleteQuestion needs a non-empty list, so the form moves
    // to the last real question.
    if (m_pending) {
        // A pending question is dropped: back to the last question.
        goTo(count());
    } else if (m_current < count()) {
        // Deleting from the middle shows the question that moved up into the same slot. For
        // example, deleting 3 of 5 shows the former 4 as question 3.
        m_slots.removeAt(m_current - 1);
        showSlot(m_current);
    } else {
        m_slots.removeAt(m_current - 1);
        // Deleting the only question leaves a pending first question, just as reset() does.
        if (count() == 0) {
            m_current = 1;
            m_pending = true;
            m_edited = false;
            clearForm();
            m_paletteTarget = 0;
        } else {
            goTo(count());
        }
    }
    m_changed = true;
    // A pending question dropped leaves the list as it was: nothing is recorded.
    record(change, before);
    return true;
}

int GameFileDocument::takeBoxToFinish()
{
    // Reading the value clears it, so the window moves the focus only once per refusal.
    const int box = m_boxToFinish;
    m_boxToFinish = -1;
    return box;
}

// ---------------------------------------------------------------------------
// Files

// Before the list is written, or left after "Yes" to "Save file?": a question
// finished on screen is confirmed as OK would; one with an empty box stops the
// command, and the teacher is told which box to finish. A new question with
// nothing typed in it is nothing to keep.
bool GameFileDocument::keepForm()
{
    // Cleared first so that an earlier refusal is not reported again.
    m_boxToFinish = -1;
    if (!m_edited)
        return true;
    // A complete edited form is confirmed exactly as OK would do it.
    if (controls().ok)
        return ok();
    int empty = -1;
    bool typed = false;
    for (int i = 0; i < kBoxes; ++i) {
        const bool blank = m_boxes[static_cast<size_t>(i)].isEmpty();
        typed = typed || !blank;
        if (blank && empty < 0)
            empty = i;
    }
    // Only a pending form may be empty and still pass. An existing slot whose boxes were all
    // cleared is refused, with the question box named.
    if (!typed && m_pending)
        return true;
    static const std::array<const char *, kBoxes> labels = {
        QT_TRANSLATE_NOOP("GameFileDocument", "Question"),
        QT_TRANSLATE_NOOP("GameFileDocument", "Correct answer"),
        QT_TRANSLATE_NOOP("GameFileDocument", "Option 2"), QT_TRANSLATE_NOOP("GameFileDocument", "Option 3"),
        QT_TRANSLATE_NOOP("GameFileDocument", "Option 4")};
    m_state.sound.play(kMistakeSound);
    m_dialogs.tell(messages::unfinishedQuestion(
        QCoreApplication::translate("GameFileDocument", labels[static_cast<size_t>(empty)])));
    // empty is at least 0 here: the form is edited but not complete, so one of its boxes is blank.
    m_boxToFinish = empty;
    m_paletteTarget = empty;
    return false;
}

bool GameFileDocument::mayLeave()
{
    if (!needsSaveQuestion())
        return true;
    m_state.sound.play(kMistakeSound);
    switch (m_dialogs.saveQuestion()) {
    case EditorAnswer::Cancel:
        return false;
    case EditorAnswer::No:
        return true;
    case EditorAnswer::Yes:
        break;
    }
    if (!keepForm())
        return false;
    // After Yes, an empty list is nothing to save, so the caller may go on.
    if (count() == 0)
        return true;
    return save();
}

bool GameFileDocument::newList()
{
    if (!mayLeave())
        return false;
    reset();
    return true;
}

bool GameFileDocument::open()
{
    if (!mayLeave())
        return false;
    const QString path =
        m_dialogs.openPath(QCoreApplication::translate("GameFileDocument", "Open"), startFolder());
    if (path.isEmpty())
        return false;
    // A read that is not Ok leaves the current list untouched.
    QuestionListRead read = ReadQuestionList(path, kMaxQuestions, editorFileFont());
    if (read.status != ListReadStatus::Ok) {
        m_state.sound.play(kMistakeSound);
        // Malformed content gives "invalid file"; any other failure status gives "Can't find file
        // !".
        const bool invalid = read.status == ListReadStatus::NoQuestions ||
                             read.status == ListReadStatus::BadCount ||
                             read.status == ListReadStatus::Garbled;
        m_dialogs.tell(invalid ? messages::invalidFile : shown(messages::cantFindFile));
        return false;
    }
    m_slots = std::move(read.questions);
    m_state.bank.font = read.font;
    m_state.bank.path = path;
    m_path = path;
    // The stamp lets a later save notice if the file was changed on disk after this read.
    m_stamp = FileStamp::of(path);
    takeNameFrom(path);
    goTo(1);
    m_changed = false;
    // History is cleared so that Undo cannot bring back the previous list.
    m_history.clear();
    return true;
}

bool GameFileDocument::insertFile()
{
    if (!controls().insertFile)
        return false;
    const QString path =
        m_dialogs.openPath(QCoreApplication::translate("GameFileDocument", "Insert File"), startFolder());
    if (path.isEmpty())
        return false;
    // The read is capped at the room left in the list. A TooMany status shows "File too big!" and
    // appends nothing.
    QuestionListRead read = ReadQuestionList(path, kMaxQuestions - count(), editorFileFont());
    if (read.status == ListReadStatus::NoQuestions)
        return true; // a file of no questions adds nothing
    if (read.status != ListReadStatus::Ok) {
        m_state.sound.play(kMistakeSound);
        m_dialogs.tell(read.status == ListReadStatus::TooMany ? shown(messages::fileTooBig)
                                                              : messages::invalidFile);
        return false;
    }
    const GameListState before = snapshot();
    m_slots.append(read.questions);
    m_changed = true;
    // The form stays on the question it showed; the inserted questions follow slot N.
    record(changes::insertFile(path), before);
    return true;
}

bool GameFileDocument::checkStorable()
{
    // Questions are checked in order, and the first unstorable character is reported with its
    // 1-based question number. The font name is checked after all the texts.
    for (int k = 1; k <= count(); ++k) {
        const GameQuestion &q = m_slots[k - 1];
        for (const QString *text : {&q.text, &q.answers[0], &q.answers[1], &q.answers[2], &q.answers[3]}) {
            const QString bad = FirstUnstorable(*text);
            if (!bad.isEmpty()) {
                m_state.sound.play(kMistakeSound);
                m_dialogs.tell(messages::cannotStoreCharacter(k, bad));
                return false;
            }
        }
    }
    if (!FontNameFitsFile(font().name)) {
        m_state.sound.play(kMistakeSound);
        m_dialogs.tell(messages::cannotStoreFontName(font().name));
        return false;
    }
    return true;
}

bool GameFileDocument::write(const QString &path)
{
    switch (WriteQuestionFile(path, m_slots, font())) {
    case WriteStatus::Ok:
        markSaved();
        // The stamp is refreshed so the next save does not take this editor's own write for
        // someone else's change.
        m_stamp = FileStamp::of(path);
        return true;
    case WriteStatus::CannotWrite:
    case WriteStatus::UnwritableCharacter:
        break;
    }
    // Both failure statuses show the same message.
    m_dialogs.tell(messages::cannotWrite);
    return false;
}

bool GameFileDocument::save()
{
    // keepForm may add the form as a new slot, so count() is checked after it.
    if (!keepForm() || count() == 0)
        return false;
    if (m_path.isEmpty())
        return saveAs();
    if (!checkStorable())
        return false;
    bool saveAsInstead = false;
    if (!mayWriteOver(saveAsInstead))
        return saveAsInstead && saveAs();
    return write(m_path);
}

// The list's file is written over only while it is what this editor last
// read or wrote there, or when the teacher says so.
bool GameFileDocument::mayWriteOver(bool &saveAsInstead)
{
    // A file that has gone is simply written again: nobody's work is there.
    const FileStamp now = FileStamp::of(m_path);
    // A null stamp means the file is no longer there.
    if (now.isNull() || now == m_stamp)
        return true;
    m_state.sound.play(kMistakeSound);
    switch (m_dialogs.askChangedFile(QFileInfo(m_path).fileName())) {
    case ChangedFileAnswer::Overwrite:
        return true;
    case ChangedFileAnswer::SaveAs:
        saveAsInstead = true;
        return false;
    case ChangedFileAnswer::Cancel:
        break;
    }
    return false;
}

bool GameFileDocument::saveAs()
{
    // The dialog starts in the shared documents folder, not in startFolder().
    if (!keepForm() || count() == 0 || !checkStorable())
        return false;
    QString path;
    for (;;) {
        const QString answer = m_dialogs.savePath(m_state.folders.documents);
        if (answer.isEmpty())
            return false;
        path = WithPdgExtension(answer);
        // The existence check uses the name after ".pdg" is applied. For example, the answer
        // "quiz" is checked as "quiz.pdg".
        if (!QFileInfo::exists(path))
            break;
        m_state.sound.play(kMistakeSound);
        const EditorAnswer replace = m_dialogs.replaceQuestion();
        if (replace == EditorAnswer::Cancel)
            return false;
        // No to replacing goes back to the dialog for another name.
        if (replace == EditorAnswer::Yes)
            break;
    }
    // The list takes the new name only once it is written there.
    if (!write(path))
        return false;
    m_path = path;
    m_state.bank.path = path;
    takeNameFrom(path);
    return true;
}

void GameFileDocument::takeNameFrom(const QString &path)
{
    const QFileInfo info(path);
    const QString file = info.fileName();
    const qsizetype dot = file.indexOf(u'.');
    // The name is cut at the first dot, so "my.quiz.pdg" gives "my".
    m_name = dot < 0 ? file : file.left(dot);
    m_folder = QDir::toNativeSeparators(info.absolutePath());
    if (!m_folder.endsWith(QDir::separator()))
        m_folder += QDir::separator();
}

bool GameFileDocument::setFont(const DisplayFont &chosen)
{
    // Choosing the current font changes nothing and records nothing.
    if (chosen == m_state.bank.font)
        return false;
    const GameListState before = snapshot();
    m_state.bank.font = chosen;
    m_changed = true;
    record(changes::changeFont(), before);
    return true;
}

void GameFileDocument::handBackToGames()
{
    // A list that was never saved leaves the games with no file.
    if (m_path.isEmpty()) {
        m_state.closeGameFile();
        return;
    }
    // The games read the file as it is on disk, whatever the list holds now.
    OpenQuestionBank(m_state.bank, m_path);
    m_state.bank.path = m_path;
    // Used marks are cleared for the reopened bank. A bank without easy questions, or one that
    // failed to open, is closed again.
    ClearUsedMarks(m_state.usedMarks);
    if (m_state.bank.easyCount() == 0 || !m_state.gameFileOpen())
        m_state.closeGameFile();
}

// ---------------------------------------------------------------------------
// Import

bool GameFileDocument::canImport() const
{
    bool typed = false;
    for (const QString &text : m_boxes)
        typed = typed || !text.isEmpty();
    // Uses the same typing test as needsSaveQuestion.
    return count() < kMaxQuestions && !(m_edited && typed);
}

bool GameFileDocument::appendImported(const QList<GameQuestion> &questions)
{
    if (!canImport() || questions.isEmpty())
        return false;
    const GameListState before = snapshot();
    const int first = count() + 1;
    // Only as many as fit are taken. For example, with room for 3 and 10 questions offered, the
    // first 3 are appended.
    const QList<GameQuestion> taken = questions.mid(0, kMaxQuestions - count());
    m_slots.append(taken);
    m_changed = true;
    goTo(first);
    // The label counts the questions actually taken, not those offered.
    record(changes::importQuestions(static_cast<int>(taken.size())), before);
    return true;
}

// ---------------------------------------------------------------------------
// Undo and Redo

GameListState GameFileDocument::snapshot() const
{
    // A pending question is stored as the last real slot, so an empty list is stored with current
    // 0.
    return {m_slots, m_state.bank.font, m_pending ? count() : m_current};
}

void GameFileDocument::restore(const GameListState &state)
{
    m_slots = state.questions;
    m_state.bank.font = state.font;
    m_edited = false;
    if (count() == 0) {
        m_current = 1;
        m_pending = true;
        m_grade = Category::Easy;
        clearForm();
    } else {
        // qBound keeps the slot within the restored list, so a stored current above count() shows
        // the last question.
        showSlot(qBound(1, state.current, count()));
    }
    m_paletteTarget = 0;
}

void GameFileDocument::record(const QString &text, const GameListState &before)
{
    // Called after the change, so snapshot() here gives the state after it.
    m_history.record(text, before, snapshot());
}
