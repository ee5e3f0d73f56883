#pragma once

#include "widgets/gifdecoder.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <optional>
#include <vector>

class QTimer;

// AnimatedPicture: a control that shows a GIF picture (GIF87a or GIF89a) and
// plays its frames, each for its own delay. The dice of Snakes and Ladders and
// the horses of At the races are such controls.
//
// Use:
//   auto *dice = new AnimatedPicture(panel);
//   dice->setGeometry(...);                 // the designed size (see Stretch)
//   dice->LoadGifFile(folders.pictures + "Dice3.gif");   // false: nothing shown
//   dice->show();                           // it plays as soon as it has loaded
//
// - The frames are decoded once, when the picture loads, and kept.
// - A frame stays for its delay or MinFrameDelay (default 50 ms), whichever is
//   longer. Loops (set from the picture's NETSCAPE2.0 block, 0 = without end)
//   says how often the animation plays: after the last loop it stops on the
//   first frame and emits LoopsEnded.
// - Transparent pixels are not painted: what lies behind the control shows.
// - Hiding the control pauses a playing animation and showing it resumes it;
//   a hidden control uses no timer.
// - Stretch says how the picture fits the control (see the enum). The fit is
//   always made from the size the program gave the control, never from a
//   size the control took itself.
// - DelayAnimation: 0 plays at once; 1 (default) shows the first frame at once
//   and plays 20 ms later (TimerPrepare); 2 and 3 show the first frame and
//   wait for Action::Play. A new load cancels a pending start.
// Timers, by name for tests: "TimerFrame" (the frame delay) and "TimerPrepare".
class AnimatedPicture : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(Action Action READ action WRITE setAction)
    Q_PROPERTY(int Loops READ loops WRITE setLoops)
    Q_PROPERTY(int LoopsRemaining READ loopsRemaining)
    Q_PROPERTY(Stretch Stretch READ stretch WRITE setStretch)
    Q_PROPERTY(Mirror Mirrored READ mirrored WRITE setMirrored)
    Q_PROPERTY(int MinFrameDelay READ minFrameDelay WRITE setMinFrameDelay)
    Q_PROPERTY(int DelayAnimation READ delayAnimation WRITE setDelayAnimation)
    Q_PROPERTY(int FrameCount READ frameCount)
    Q_PROPERTY(int ActualWidth READ actualWidth)
    Q_PROPERTY(int ActualHeight READ actualHeight)

public:
    // How the picture fits the control.
    enum class Stretch {
        OwnSize,     // drawn at its own size; a resize shrinks the control to at most the picture
        Fit,         // scaled to fit, up or down, and the control takes the scaled size
        Fill,        // stretched to fill the control, each way on its own
        ShrinkToFit, // as Fit, but never larger than the picture's own size
        TakeOwnSize, // drawn at its own size, and the control takes that size
    };
    Q_ENUM(Stretch)
    // Which way the picture is flipped as it is drawn.
    enum class Mirror { None, LeftToRight, TopToBottom, Both };
    Q_ENUM(Mirror)
    // What the program tells a loaded picture to do.
    enum class Action {
        Stop,    // stop on the first frame
        Play,    // play from the frame shown
        Pause,   // pause while playing
        Step,    // pause and show the next frame (after the last, the first)
        Restart, // back to the first frame, and play
    };
    Q_ENUM(Action)

    explicit AnimatedPicture(QWidget *parent = nullptr);
    ~AnimatedPicture() override;

    // Loads a picture and, unless DelayAnimation says to wait, plays it.
    // False when the file is missing, unreadable, empty or not a valid GIF;
    // the control then has no picture and shows nothing.
    bool LoadGifFile(const QString &fileName);
    bool LoadGifBytes(const QByteArray &bytes);
    // Drops the picture; nothing is shown.
    void clear();

    // The last action asked for; ignored without a picture.
    Action action() const { return m_action; }
    void setAction(Action action);
    int loops() const { return m_loops; }
    void setLoops(int loops); // a negative count is taken as its absolute value
    // -1 without a picture, 0 when Loops is 0, else the loops still to play.
    int loopsRemaining() const;
    Stretch stretch() const { return m_stretch; }
    void setStretch(Stretch stretch); // a value outside the enum is ignored
    Mirror mirrored() const { return m_mirrored; }
    void setMirrored(Mirror mirrored); // a value outside the enum is ignored
    int minFrameDelay() const { return m_minFrameDelay; }
    void setMinFrameDelay(int ms); // clamped to 10 to 32700
    int delayAnimation() const { return m_delayAnimation; }
    void setDelayAnimation(int mode);
    int frameCount() const { return static_cast<int>(m_frames.size()); }
    // The picture's own size, in pixels (0 without a picture).
    int actualWidth() const { return m_picture ? m_picture->size.width() : 0; }
    int actualHeight() const { return m_picture ? m_picture->size.height() : 0; }

    // The frame shown, 1 to FrameCount (0 without a picture).
    int currentFrame() const { return m_current; }
    bool isPlaying() const { return m_state == State::Playing; }
    bool isPaused() const { return m_state == State::Paused; }
    // The frame shown as a picture, mirrored as it is drawn (null without one).
    QImage animatedGif() const;
    // How long the frame shown stays, in ms.
    int currentDelay() const;
    // The scale from the picture to the control, each way.
    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }

Q_SIGNALS:
    // A press and a release of the mouse within the control.
    void Click();
    void FrameChanged(int frameIndex);
    void LoopsEnded();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    enum class State { Stopped, Playing, Paused };

    bool load(std::optional<GifPicture> picture);
    void onTimerFrame();
    void onTimerPrepare();
    void play();
    void pause();
    void stopAtFirst();
    void scheduleFrame();
    void showFrame(int frame);
    void fit();
    void resizeSelf(QSize size);
    QImage mirroredFrame(const QImage &frame) const;
    const QPixmap &pixmapOf(int frame);

    QTimer *m_timerFrame = nullptr;
    QTimer *m_timerPrepare = nullptr;
    std::optional<GifPicture> m_picture;
    std::vector<QImage> m_frames;   // composed, one a frame
    std::vector<QPixmap> m_pixmaps; // as drawn: mirrored and scaled, made when first needed
    State m_state = State::Stopped;
    int m_current = 0;
    int m_loopsDone = 0;
    Action m_action = Action::Stop;
    int m_loops = 0;
    Stretch m_stretch = Stretch::Fit;
    Mirror m_mirrored = Mirror::None;
    int m_minFrameDelay = 50;
    int m_delayAnimation = 1;
    double m_scaleX = 1.0;
    double m_scaleY = 1.0;
    QSize m_designSize; // the size the program gave the control
    QSize m_selfSize;   // the size the control last took itself
    bool m_pressed = false;
};
