#pragma once

#include "mctest/testattempt.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QTimer;
class FocusTimerDialog;
class SharedState;
class SharedDialogs;
class GetName2Dialog;
class FeedBackFormDialog;
class WaitResultsDialog;
class ClassResultsWindow;

// The picture frame of a question: stretched to the frame, or at its natural
// size, centred along each axis where it is smaller than the frame and cut off
// at the far edge where it is larger.
class PictureFrame final : public QWidget
{
    Q_OBJECT
public:
    explicit PictureFrame(QWidget *parent);
    void setPicture(const QImage &image, bool fit);
    void clear();
    bool hasPicture() const { return !m_image.isNull(); }
    bool isFitted() const { return m_fit; }
    // Where the picture is drawn, in the frame's pixels.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
    bool m_fit = false;
};

// "McTest": the window in which a candidate sits a multiple-choice test. It
// shows what its TestAttempt holds; each button and menu item runs one step.
class McTestWindow final : public QMainWindow
{
    Q_OBJECT
public:
    McTestWindow(SharedState &state, SharedDialogs &dialogs, QWidget *parent = nullptr);
    ~McTestWindow() override;

    // Comes in place of another window (or of none at start): takes its
    // window state, is shown, and the arrival step follows one tick later.
    // A test path given here is loaded right after the arrival step.
    void arriveFrom(QWidget *from, const QString &testPath = QString());

    // Where "&Pondera Games" and the "Editor" button lead; each receives this
    // window, to take its place. Until they are set the entries are disabled.
    void connectGames(std::function<void(QWidget *runner)> show);
    void connectEditor(std::function<void(QWidget *runner)> show);
    // What File, "Live test…" and the "Live test…" button open.
    void connectLiveTest(std::function<void(McTestWindow *runner)> show);
    // What "Exit" and closing the window do once nothing stands in the way.
    std::function<void()> quitApplication;

    // The window's commands, as its buttons and menus run them.
    void loadTest();
    void loadTestAt(const QString &path); // without the open dialog
    void closeTest();
    void startAttempt();
    void goFirst();
    void goBack();
    void goNext();
    void finish();
    void goToGames();
    void showEditorButtonToggle(); // Ctrl-E
    void openEditor();
    void exitApplication();
    void showAbout();
    // File, "Class results…": every candidate's results at the loaded test.
    void showClassResults();

    const TestAttempt &attempt() const { return m_attempt; }
    // How long finishing waits, in all, for another writer's lock on a
    // results file before the results are asked about. The window answers
    // meanwhile: it waits in short tries, with a note.
    void setResultsLockWait(int ms);
    // The name, feedback and waiting windows, made when first needed.
    GetName2Dialog &getName2();
    FeedBackFormDialog &feedbackForm();
    WaitResultsDialog &waitResults();

    QWidget *background = nullptr;  // Background
    QLabel *fileNameBox = nullptr;  // FileNameBox
    QLabel *numberBox = nullptr;    // NumberBox
    QFrame *picture1 = nullptr;     // Picture1
    PictureFrame *image1 = nullptr; // Image1
    QLabel *questionBox = nullptr;  // QuestionBox
    QLabel *questionBand = nullptr; // AnswerFrame(0)

    QWidget *type1 = nullptr;                         // Type1
    std::array<QRadioButton *, 2> trueFalseOptions{}; // TrueFalseOption(0), (1)

    QWidget *type2a = nullptr;                     // Type2a
    std::array<QRadioButton *, 5> optionButtons{}; // Options(1..5)
    std::array<QLabel *, 5> answerOptions{};       // AnswerOption(1..5)
    std::array<QLabel *, 5> answerFrames{};        // AnswerFrame(1..5)

    QWidget *type2b = nullptr;                // Type2b
    std::array<QFrame *, 5> answerFramesB{};  // AnswerFrameB(1..5)
    std::array<QCheckBox *, 5> checkBoxes{};  // Check1(1..5)
    std::array<QLabel *, 5> answerOptionsB{}; // AnswerOptionB(1..5)
    QLabel *noteLine = nullptr;               // Label2

    QPushButton *firstButton = nullptr;  // ComFirst
    QPushButton *backButton = nullptr;   // ComBack
    QPushButton *startButton = nullptr;  // ComStart
    QPushButton *nextButton = nullptr;   // ComNext
    QPushButton *finishButton = nullptr; // ComFinish
    QPushButton *editorButton = nullptr; // Command2
    QPushButton *liveButton = nullptr;   // LiveTest
    QTimer *timer1 = nullptr;

    QMenu *fileMenu = nullptr;
    QAction *loadAction = nullptr;
    QAction *closeAction = nullptr;
    QAction *resultsAction = nullptr; // "Class results…"
    QAction *liveAction = nullptr;    // "Live test…"
    QAction *gamesAction = nullptr;
    QAction *exitAction = nullptr;
    QMenu *optionsMenu = nullptr;
    QMenu *helpMenu = nullptr;
    QAction *aboutAction = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildPanels();
    void buildMenus();
    void onTimer1();

    void showQuestion();
    void clearQuestionDisplay();
    void disableAllButtons();
    void showNavigation();
    void applyDisplayFont();
    void placeCentred(QLabel *label, int rowTopTw, int bandTw, bool neverAbove);
    void showPicture(int k);

    // The checks on leaving a question; false when the candidate goes back.
    bool confirmLeaving();
    // Shows a shared dialog that answers "go on" (0) or "go back" (-1);
    // true to go on.
    bool askGoOn(FocusTimerDialog &dialog);
    bool warn(const QString &message);
    // QueryStop while an attempt is under way; false on "Cancel".
    bool confirmStop();
    void endWithoutMarking();
    // The results of a finished attempt could not be written (`last` tells
    // why): asks until they are written, here or elsewhere, or given up.
    // False when the attempt goes on instead, its answers as they were.
    bool settlePendingResults(ResultsWrite last);
    // Another program holds the lock of the file the results are meant for:
    // tries again, showing a note, for the time set. The last write tried.
    ResultsWrite waitForResults(const ResultsWrite &held, const std::function<ResultsWrite()> &tryAgain);
    void moveTo(int k);

    void chooseRow(int position);
    void toggleRow(int position);

    SharedState &m_state;
    SharedDialogs &m_dialogs;
    TestAttempt m_attempt;
    DisplayFont m_fontInUse;
    QWidget *m_client = nullptr;
    QButtonGroup *m_singleGroup = nullptr;
    QButtonGroup *m_trueFalseGroup = nullptr;
    bool m_placed = false;
    QString m_pendingPath;
    bool m_filling = false;
    std::unique_ptr<GetName2Dialog> m_getName2;
    std::unique_ptr<FeedBackFormDialog> m_feedback;
    std::unique_ptr<WaitResultsDialog> m_waitResults;
    int m_resultsWaitMs = 15000;
    std::unique_ptr<ClassResultsWindow> m_classResults;
    std::function<void(QWidget *)> m_showGames;
    std::function<void(QWidget *)> m_showEditor;
    std::function<void(McTestWindow *)> m_showLive;
};
