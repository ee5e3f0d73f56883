/*
 * Two modal lifeline windows built on LifelineDialog, which fixes the size in twips, places the
 * window on the primary screen and filters keys so that Enter clicks OK and every other key is
 * swallowed. Each dialog's prepare places it and starts a 20 ms Timer1, whose tick asks
 * MillionaireGame for the result. PhoneFriendDialog writes the expert's advice into a bubble on a
 * drawn picture. AskTheAudDialog either lets a human run the survey or, when the computer does it,
 * shows a waiting note and draws the vote bars after Timer2's 3 s. OK clears the shown results and
 * accepts.
 */
#include "games/millionaire/lifelinewindows.h"

#include "games/millionaire/millionairegame.h"
#include "games/millionaire/millionairepictures.h"
#include "widgets/shape.h"
#include "widgets/uikit.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

const QColor Salmon(255, 128, 128);
const QString Verdana = QStringLiteral("Verdana");

QPushButton *makeOkButton(QWidget *parent, int left, int top)
{
    return verdanaButton(parent, QStringLiteral("Command1"), QCoreApplication::translate("Millionaire", "OK"),
                         left, top, 1335, 495, 12);
}

ShapeWidget *outlined(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    // Each outline is a transparent rectangle with a salmon border that lets clicks pass through
    // to what lies beneath.
    auto *shape = new ShapeWidget(ShapeWidget::Kind::Rectangle, Qt::transparent, parent);
    shape->setObjectName(name);
    shape->setBorder(Salmon, 1);
    placeTw(shape, left, top, width, height);
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    return shape;
}

} // namespace

// ---------------------------------------------------------------------------

LifelineDialog::LifelineDialog(MillionaireGame &game, QWidget *owner, const QString &name,
                               const QString &caption, int widthTw, int heightTw)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_game(game)
{
    setObjectName(name);
    setWindowTitle(caption);
    setFixedSize(tw(widthTw), tw(heightTw));
    setBackground(this, colours::LightCyan);
    setModal(true);
    // The filter sits on the dialog itself here; its children get it in showEvent.
    installEventFilter(this);
}

void LifelineDialog::placeOnScreen(int widthTw, int heightTw)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Drawn at the scale of the game's window, and placed in twips at it.
    setUiScale(this, uiScale(parentWidget()));
    const QRect area = screen->geometry();
    const int left = (pxToTw(this, area.width()) - widthTw) / 2;
    // The window is centred and then raised 1095 twips. With a screen 16200 twips high and a
    // height of 4890, the top is (16200 - 4890) / 2 - 1095 = 4560; a negative top is held at 0.
    const int top = (pxToTw(this, area.height()) - heightTw) / 2 - 1095;
    move(area.left() + twAt(this, left), area.top() + std::max(0, twAt(this, top)));
}

void LifelineDialog::showEvent(QShowEvent *event)
{
    // The window sees every key before its controls do.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
    QDialog::showEvent(event);
}

bool LifelineDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (event->type() == QEvent::KeyPress && enter && okButton->isVisible() && okButton->isEnabled())
            okButton->click();
        // Every key press and release is consumed, so none reaches a control; Enter acts only
        // while OK is visible and enabled.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------

PhoneFriendDialog::PhoneFriendDialog(MillionaireGame &game, QWidget *owner)
    : LifelineDialog(game, owner, QStringLiteral("PhoneFriend"), tr("Ask the expert"), 5280, 4380)
{
    picture1 = new QLabel(this);
    picture1->setObjectName(QStringLiteral("Picture1"));
    placeTw(picture1, 120, 240, 5055, 3255);
    // The advice is written in the bubble, where Label1 lies on the picture.
    showDrawnPicture(picture1, [](QSize size) {
        // The bubble's place at the size the picture is drawn.
        const double f = size.width() / double(tw(5055));
        // The bubble is the label's place relative to the picture's corner (2250, 420 twips),
        // scaled by the drawn width over the designed width: at f = 0.5 its width of 2220 twips
        // becomes half as many pixels.
        const QRect b = twRect(2370 - 120, 660 - 240, 2220, 1155);
        const QRect bubble(qRound(b.x() * f), qRound(b.y() * f), qRound(b.width() * f),
                           qRound(b.height() * f));
        return drawExpertPicture(size, bubble);
    });

    label1 = new QLabel(this);
    label1->setObjectName(QStringLiteral("Label1"));
    placeTw(label1, 2370, 660, 2220, 1155);
    label1->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label1->setWordWrap(true);
    label1->setTextFormat(Qt::PlainText);
    label1->setFont(pointFont(Verdana, 14.25));
    setBackground(label1, colours::White);
    setTextColour(label1, colours::Black);

    okButton = makeOkButton(this, 2040, 3720);
    connect(okButton, &QPushButton::clicked, this, [this] { onOk(); });
    timer1 = makeTimer(this, "Timer1", 20, [this] { onTimer1(); });
}

void PhoneFriendDialog::prepare()
{
    placeOnScreen(5400, 4890);
    // The advice is fetched on Timer1's tick, 20 ms after placing, not while preparing.
    timer1->start();
}

void PhoneFriendDialog::onTimer1()
{
    timer1->stop();
    showAdvice(m_game.expertAdvice());
    okButton->setFocus();
}

void PhoneFriendDialog::showAdvice(const QString &advice)
{
    // The advice shows whole in the bubble: with a font wider than the
    // designed one, a long advice is written a point or two smaller.
    label1->setFont(
        fittingFont(pointFont(Verdana, 14.25), advice, label1->contentsRect().size(), true, 11.25));
    label1->setText(advice);
}

void PhoneFriendDialog::onOk()
{
    // Clearing the label keeps old advice from showing the next time the dialog opens, before
    // Timer1 fires.
    label1->clear();
    done(QDialog::Accepted);
}

// ---------------------------------------------------------------------------

AskTheAudDialog::AskTheAudDialog(MillionaireGame &game, QWidget *owner)
    : LifelineDialog(game, owner, QStringLiteral("AskTheAud"), tr("Do a survey"), 3495, 5085)
{
    percentStrip = outlined(this, QStringLiteral("Shape3"), 120, 120, 3255, 255);
    const int percentLefts[4] = {315, 1115, 1930, 2745};
    for (size_t i = 0; i < 4; ++i) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("PerCent(%1)").arg(i));
        placeTw(label, percentLefts[i], 135, 390, 225);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setFont(pointFont(QStringLiteral("MS Sans Serif"), 8.25));
        percent[i] = label;
    }
    // Eight bands 405 twips apart from x = 120: band 3 starts at 1335.
    for (size_t i = 0; i < 8; ++i)
        bands[i] = outlined(this, QStringLiteral("Shape1(%1)").arg(i), 120 + 405 * static_cast<int>(i), 360,
                            420, 3615);
    for (size_t i = 0; i < 14; ++i) {
        auto *line = new LineShape(LineShape::Direction::Horizontal, Salmon, 1, this);
        line->setObjectName(QStringLiteral("Line1(%1)").arg(i));
        const int y = 3720 - 240 * static_cast<int>(i);
        // Each line is 3 px tall, starting 1 px above its y, and spans x = 120 to 3360 twips.
        line->setGeometry(tw(120), tw(y) - 1, tw(3360) - tw(120) + 1, 3);
        gridLines[i] = line;
    }
    const int voteLefts[4] = {285, 1080, 1905, 2715};
    for (size_t i = 0; i < 4; ++i) {
        auto *bar = new ShapeWidget(ShapeWidget::Kind::Rectangle, Salmon, this);
        bar->setObjectName(QStringLiteral("AudVote(%1)").arg(i));
        // Bars start with no height at the chart's bottom, 3975 twips; onTimer2 grows them upward.
        placeTw(bar, voteLefts[i], 3975, 480, 0);
        bar->hide();
        votes[i] = bar;
    }
    letterStrip = outlined(this, QStringLiteral("Shape2"), 120, 3960, 3255, 255);

    label1 = new QLabel(QStringLiteral(" A    +    B    +    C     +    D"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    placeTw(label1, 360, 3990, 2685, 255);
    // The condensed face keeps the letters under their bars with the wider
    // look-alike of Verdana.
    QFont letters = pointFont(Verdana, 9.75, true);
    letters.setStretch(QFont::SemiCondensed);
    label1->setFont(letters);

    label2 = new QLabel(this);
    label2->setObjectName(QStringLiteral("Label2"));
    placeTw(label2, 660, 1800, 2175, 795);
    label2->setAlignment(Qt::AlignCenter);
    label2->setWordWrap(true);
    label2->setFrameShape(QFrame::Box);
    label2->setFont(pointFont(Verdana, 14.25));
    setBackground(label2, colours::White);
    label2->hide();

    okButton = makeOkButton(this, 1080, 4440);
    connect(okButton, &QPushButton::clicked, this, [this] { onOk(); });
    timer1 = makeTimer(this, "Timer1", 20, [this] { onTimer1(); });
    timer2 = makeTimer(this, "Timer2", 3000, [this] { onTimer2(); });
}

void AskTheAudDialog::prepare()
{
    placeOnScreen(3630, 5340);
    // OK stays hidden until there is a result or a prompt for a human survey.
    okButton->hide();
    timer1->start();
}

void AskTheAudDialog::onTimer1()
{
    timer1->stop();
    if (m_game.surveyByComputer()) {
        label2->setText(tr("  Survey now being done"));
        timer2->start();
    } else {
        label2->setText(tr("Do your survey now"));
        okButton->show();
        okButton->setFocus();
    }
    label2->show();
}

void AskTheAudDialog::onTimer2()
{
    timer2->stop();
    label2->hide();
    const SurveyShares shares = m_game.takeSurvey();
    const VisibleBoxes &visible = m_game.visible();
    for (size_t i = 0; i < 4; ++i) {
        // A hidden box gets a 0 share, a blank percentage and a bar with no height.
        const int share = visible[i] ? shares[i] : 0;
        percent[i]->setText(visible[i] ? QString::number(share) + u'%' : QString());
        const int height = surveyBarHeight(share);
        const QRect place = votes[i]->geometry();
        // The height is taken as a pixel difference so every bar ends exactly at 3975 twips. A
        // share of 50 gives 1808 twips, so the top sits at 2167.
        votes[i]->setGeometry(place.left(), twAt(this, 3975 - height), place.width(),
                              twAt(this, 3975) - twAt(this, 3975 - height));
        votes[i]->show();
    }
    okButton->show();
    okButton->setFocus();
}

void AskTheAudDialog::onOk()
{
    // Hiding the bars and clearing the percentages lets the next survey start from an empty chart.
    for (size_t i = 0; i < 4; ++i) {
        votes[i]->hide();
        percent[i]->clear();
    }
    label2->hide();
    done(QDialog::Accepted);
}
