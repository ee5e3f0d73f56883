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
// - Stretch: 0 own size (a resize shrinks the control to at most the
//   picture's size), 1 (default) scaled to fit the designed size, up or down,
//   and the control takes the scaled size, 2 stretched to fill the control,
//   3 as 1 but never larger than the picture's own size, 4 own size and the
//   control takes it. The fit is always made from the size the program gave
//   the control, never from a size the control took itself.
// - Mirrored: 0 none, 1 left to right, 2 top to bottom, 3 both.
// - Action: 0 stop on the first frame, 1 play, 2 pause, 3 pause and step to
//   the next frame, 4 back to the first frame and play.
// - DelayAnimation: 0 plays at once; 1 (default) shows the first frame at once
//   and plays 20 ms later (TimerPrepare); 2 and 3 show the first frame and
//   wait for Action = 1. A new load cancels a pending start.
// Timers, by name for tests: "TimerFrame" (the frame delay) and "TimerPrepare".
class AnimatedPicture : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Action READ action WRITE setAction)
    Q_PROPERTY(int Loops READ loops WRITE setLoops)
    Q_PROPERTY(int LoopsRemaining READ loopsRemaining)
    Q_PROPERTY(int Stretch READ stretch WRITE setStretch)
    Q_PROPERTY(int Mirrored READ mirrored WRITE setMirrored)
    Q_PROPERTY(int OffsetX READ offsetX WRITE setOffsetX)
    Q_PROPERTY(int OffsetY READ offsetY WRITE setOffsetY)
    Q_PROPERTY(int MinFrameDelay READ minFrameDelay WRITE setMinFrameDelay)
    Q_PROPERTY(int DelayAnimation READ delayAnimation WRITE setDelayAnimation)
    Q_PROPERTY(int FrameCount READ frameCount)
    Q_PROPERTY(int ActualWidth READ actualWidth)
    Q_PROPERTY(int ActualHeight READ actualHeight)

public:
    explicit AnimatedPicture(QWidget *parent = nullptr);
    ~AnimatedPicture() override;

    // Loads a picture and, unless DelayAnimation says to wait, plays it.
    // False when the file is missing, unreadable, empty or not a valid GIF;
    // the control then has no picture and shows nothing.
    bool LoadGifFile(const QString &fileName);
    bool LoadGifBytes(const QByteArray &bytes);
    // The program never loads pictures from elsewhere: this always fails,
    // emitting RemoteLoadFailure once control returns to the event loop.
    void LoadGifRemote(const QString &remotePath);
    // Drops the picture; nothing is shown.
    void clear();

    // Colour tables: index 0 is the picture's own (global) table, n frame n's
    // table (false when it has none). Entries are 0xRRGGBB. SetPalette is
    // false when the list is shorter than the table.
    bool GetPalette(int frameIndex, QList<QRgb> &entries) const;
    bool SetPalette(int frameIndex, const QList<QRgb> &entries);
    // Keeps a copy of every colour table (false if one is kept already);
    // RestoreColorTables puts it back (false if none is kept).
    bool CacheColorTables();
    bool RestoreColorTables(bool releaseCache);
    void Refresh();

    int action() const { return m_action; }
    void setAction(int action);
    int loops() const { return m_loops; }
    void setLoops(int loops);
    // -1 without a picture, 0 when Loops is 0, else the loops still to play.
    int loopsRemaining() const;
    int stretch() const { return m_stretch; }
    void setStretch(int stretch);
    int mirrored() const { return m_mirrored; }
    void setMirrored(int mirrored);
    int offsetX() const { return m_offsetX; }
    void setOffsetX(int pixels);
    int offsetY() const { return m_offsetY; }
    void setOffsetY(int pixels);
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
    void Click();
    // Button and modifiers as Qt gives them; x and y in the parent's coordinates.
    void MouseDown(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);
    void MouseMove(int button, int shift, int x, int y);
    void FrameChanged(int frameIndex);
    void LoopsEnded();
    void RemoteLoadComplete(int gifWidth, int gifHeight, bool *cancel);
    void RemoteLoadFailure();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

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
    void recompose();
    const QPixmap &pixmapOf(int frame);

    QTimer *m_timerFrame = nullptr;
    QTimer *m_timerPrepare = nullptr;
    std::optional<GifPicture> m_picture;
    std::vector<QImage> m_frames;   // composed, one a frame
    std::vector<QPixmap> m_pixmaps; // as drawn: mirrored and scaled, made when first needed
    std::optional<std::vector<QList<QRgb>>> m_tableCache;
    State m_state = State::Stopped;
    int m_current = 0;
    int m_loopsDone = 0;
    int m_action = 0;
    int m_loops = 0;
    int m_stretch = 1;
    int m_mirrored = 0;
    int m_offsetX = 0;
    int m_offsetY = 0;
    int m_minFrameDelay = 50;
    int m_delayAnimation = 1;
    double m_scaleX = 1.0;
    double m_scaleY = 1.0;
    QSize m_designSize; // the size the program gave the control
    QSize m_selfSize;   // the size the control last took itself
    bool m_pressed = false;
};
