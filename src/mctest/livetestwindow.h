#pragma once

#include "mctest/livejournal.h"
#include "mctest/livetestpanel.h"

#include <QWidget>
#include <functional>
#include <memory>

class LiveServer;
class LiveTest;
class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;
class SharedState;
class TestAttempt;

// A QR code of a text, drawn square in the middle of the control, black on
// white with its quiet zone.
class QrCodeWidget final : public QWidget
{
    Q_OBJECT
public:
    explicit QrCodeWidget(QWidget *parent = nullptr);
    void setText(const QString &text);
    QString text() const { return m_text; }
    // The modules of the code, row by row (empty when it cannot be made).
    int modules() const { return m_width; }
    bool isDark(int x, int y) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    int m_width = 0;
    QList<bool> m_dark;
};

// "LiveTest": the teacher's window of a live test, made for the projector: it
// opens full screen on the screen it is shown on (F11 leaves and comes back).
// It shows the address pupils open with its QR code and the join code, as
// large as the screen allows, the counts at the top and the pupils as they
// join, answer and finish, at least thirty without scrolling; Start lets them
// begin, Stop ends the answering, "Let back in" lets the selected pupil join
// again on a new device. The server listens only while this window is open.
class LiveTestWindow final : public QWidget, public LiveTestPanel
{
    Q_OBJECT
public:
    explicit LiveTestWindow(SharedState &state);
    ~LiveTestWindow() override;

    // Opens a live test of the loaded test, on the given port or the first
    // free one from 8400. False, after telling the teacher, when the server
    // cannot listen.
    bool open(const TestAttempt &loaded, int port, QWidget *owner) override;
    // Takes up a live test from its journal; pupils reconnect and go on.
    bool resume(const JournalContents &journal, const TestAttempt &loaded, QWidget *owner) override;
    bool isLive() const override { return m_live != nullptr; }
    QWidget *widget() override { return this; }
    void setJoinShown(std::function<void(const QString &address, const QString &code)> shown) override
    {
        m_joinShown = std::move(shown);
    }

    void startTest();
    // Ends the answering; the attempts not finished are asked about first.
    // False when the teacher cancels.
    bool stopTest();
    // Ends the live test and closes the window; false when the teacher
    // cancels because attempts are still open.
    bool closeTest() override;
    // Lets the pupil of the selected row back in.
    void letSelectedBackIn();
    // Gives a new join code, in place of one being guessed.
    void giveNewCode();

    LiveTest *live() const { return m_live.get(); }
    LiveServer *server() const { return m_server.get(); }

    QLabel *titleLabel = nullptr;           // Title
    QLabel *addressLabel = nullptr;         // Address
    QrCodeWidget *qrCode = nullptr;         // QrCode
    QLabel *codeLabel = nullptr;            // JoinCode
    QLabel *statusLabel = nullptr;          // Status
    QLabel *countsLabel = nullptr;          // Counts
    QLabel *guessingLabel = nullptr;        // Guessing
    QPushButton *newCodeButton = nullptr;   // NewCode
    QCheckBox *feedbackAtOnceBox = nullptr; // FeedbackAtOnce
    QTableWidget *pupilsTable = nullptr;    // Pupils
    QPushButton *startButton = nullptr;     // StartLive
    QPushButton *stopButton = nullptr;      // StopLive
    QPushButton *letBackInButton = nullptr; // LetBackIn
    QPushButton *closeButton = nullptr;     // CloseLive
    QTimer *timerRefresh = nullptr;         // TimerRefresh

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool begin(QWidget *owner);
    // Asks what becomes of the attempts not finished; false on Cancel.
    bool settleUnfinished();
    void onTimerRefresh();
    void showPupils();
    void showButtons();
    void applyScale();
    // Rows of the pupils' list as tall as lets thirty show.
    void fitRows();
    void showCode();
    void end();

    SharedState &m_state;
    std::unique_ptr<LiveTest> m_live;
    std::unique_ptr<LiveServer> m_server;
    std::function<void(const QString &, const QString &)> m_joinShown;
    QString m_shownCode;
};
