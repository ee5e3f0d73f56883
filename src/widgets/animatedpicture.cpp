/*
 * A widget that shows a GIF and plays its frames. A load parses the bytes with ReadGif, composes
 * the full frames with ComposeGifFrames, resets the playing state and shows frame 1;
 * m_delayAnimation then decides whether play starts at once, after TimerPrepare, or waits for
 * setAction. Frames are numbered from 1 in m_current, FrameChanged and the palette calls, where 0
 * means the global table. Each frame becomes a pixmap only when it is first painted, at the
 * current scale and mirroring, and that cache is emptied whenever scale, mirroring or colours
 * change.
 */
#include "widgets/animatedpicture.h"

#include "widgets/uikit.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

// A file larger than this is not a picture the program made.
constexpr qint64 kMaxGifFileBytes = 64LL << 20;

// Shift gives 1, Ctrl 2 and Alt 4; for example, Shift+Alt gives 5.
int shiftOf(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

} // namespace

AnimatedPicture::AnimatedPicture(QWidget *parent) : QWidget(parent)
{
    // Drawn on its container: nothing is painted where the picture is transparent.
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    // The frame timer is single-shot because each frame has its own delay; scheduleFrame starts it
    // anew after every frame.
    m_timerFrame = makeTimer(this, "TimerFrame", 100, [this] { onTimerFrame(); });
    m_timerFrame->setSingleShot(true);
    // The prepare timer repeats every 20 ms, but onTimerPrepare stops it first thing, so it acts
    // once.
    m_timerPrepare = makeTimer(this, "TimerPrepare", 20, [this] { onTimerPrepare(); });
}

AnimatedPicture::~AnimatedPicture() = default;

// ---------------------------------------------------------------------------
// Loading

bool AnimatedPicture::LoadGifFile(const QString &fileName)
{
    QFile file(fileName);
    // Each failure, including a file over 64 MiB, clears the picture through load(nullopt) and
    // returns false.
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > kMaxGifFileBytes)
        return load(std::nullopt);
    const QByteArray bytes = file.readAll();
    // A short read is treated like an unreadable file.
    if (bytes.size() != file.size())
        return load(std::nullopt);
    return LoadGifBytes(bytes);
}

bool AnimatedPicture::LoadGifBytes(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return load(std::nullopt);
    return load(ReadGif(bytes));
}

void AnimatedPicture::LoadGifRemote(const QString &)
{
    // Remote loading always fails; the failure is emitted from a zero-delay timer, so the signal
    // arrives after the caller has returned.
    QTimer::singleShot(0, this, [this] { Q_EMIT RemoteLoadFailure(); });
}

void AnimatedPicture::clear()
{
    load(std::nullopt);
}

bool AnimatedPicture::load(std::optional<GifPicture> picture)
{
    // Whatever the last load left pending is cancelled.
    m_timerPrepare->stop();
    m_timerFrame->stop();
    m_state = State::Stopped;
    m_loopsDone = 0;
    // The saved colour tables belonged to the old picture, so they are dropped with it.
    m_tableCache.reset();
    m_pixmaps.clear();
    m_frames.clear();
    m_picture = std::move(picture);
    if (!m_picture) {
        m_current = 0;
        update();
        return false;
    }
    m_frames = ComposeGifFrames(*m_picture);
    // The pixmaps start out null and are built by pixmapOf on first paint.
    m_pixmaps.assign(m_frames.size(), QPixmap());
    // A negative count from the file is taken as 0, which onTimerFrame treats as looping forever.
    m_loops = std::max(0, m_picture->loopCount);
    // fit runs before the first frame is shown, so the first paint already uses the new scale.
    fit();
    showFrame(1);
    // A single-frame picture never plays. Mode 0 plays now and mode 1 after TimerPrepare's 20 ms;
    // other modes leave the start to setAction.
    if (m_frames.size() > 1) {
        if (m_delayAnimation == 0)
            play();
        else if (m_delayAnimation == 1)
            m_timerPrepare->start();
    }
    return true;
}

void AnimatedPicture::onTimerPrepare()
{
    m_timerPrepare->stop();
    // Rechecked because the mode may have changed since the timer was started.
    if (m_picture && m_delayAnimation == 1)
        play();
}

// ---------------------------------------------------------------------------
// Playing

void AnimatedPicture::play()
{
    if (!m_picture || m_frames.size() < 2)
        return;
    // A hidden control waits to be shown, and uses no timer meanwhile.
    if (!isVisible()) {
        // Paused rather than Stopped, so that showEvent starts it when the control is shown.
        m_state = State::Paused;
        m_timerFrame->stop();
        return;
    }
    m_state = State::Playing;
    scheduleFrame();
}

void AnimatedPicture::pause()
{
    // A Stopped picture stays Stopped, so showEvent will not start it.
    if (m_state != State::Playing)
        return;
    m_timerFrame->stop();
    m_state = State::Paused;
}

void AnimatedPicture::stopAtFirst()
{
    m_timerPrepare->stop();
    m_timerFrame->stop();
    m_state = State::Stopped;
    m_loopsDone = 0;
    if (m_picture)
        showFrame(1);
}

void AnimatedPicture::scheduleFrame()
{
    m_timerFrame->start(currentDelay());
}

int AnimatedPicture::currentDelay() const
{
    if (!m_picture || m_current < 1)
        return m_minFrameDelay;
    // Each frame lasts its own GIF delay but never less than the minimum; for example, a 20 ms
    // frame with a 50 ms minimum lasts 50 ms.
    return std::max(m_picture->frames[static_cast<size_t>(m_current - 1)].delayMs, m_minFrameDelay);
}

void AnimatedPicture::onTimerFrame()
{
    m_timerFrame->stop();
    if (!m_picture || m_state != State::Playing)
        return;
    int next = m_current + 1;
    if (next > frameCount()) {
        next = 1;
        // A loop is counted at each wrap: with m_loops at 3, the third wrap stops the picture on
        // frame 1 and emits LoopsEnded.
        if (m_loops != 0 && ++m_loopsDone >= m_loops) {
            m_state = State::Stopped;
            m_loopsDone = 0;
            showFrame(1);
            Q_EMIT LoopsEnded();
            return;
        }
    }
    showFrame(next);
    // A FrameChanged handler may have paused or stopped playing, so the state is checked again
    // before the next frame is scheduled.
    if (m_state == State::Playing)
        scheduleFrame();
}

void AnimatedPicture::showFrame(int frame)
{
    m_current = frame;
    update();
    Q_EMIT FrameChanged(frame);
}

// The action is stored even when there is no picture.
void AnimatedPicture::setAction(int action)
{
    m_action = action;
    if (!m_picture)
        return;
    switch (action) {
    case 0:
        stopAtFirst();
        break;
    case 1:
        m_timerPrepare->stop();
        if (m_state != State::Playing)
            play();
        break;
    case 2:
        pause();
        break;
    case 3:
        m_timerPrepare->stop();
        m_timerFrame->stop();
        m_state = State::Paused;
        // Steps one frame and stays paused, wrapping from the last frame to the first; for
        // example, frame 5 of 5 goes to 1.
        showFrame(m_current >= frameCount() ? 1 : m_current + 1);
        break;
    case 4:
        stopAtFirst();
        play();
        break;
    default:
        break;
    }
}

void AnimatedPicture::setLoops(int loops)
{
    // Negative counts are taken as positive and capped at 65535; the 64-bit abs keeps INT_MIN from
    // overflowing. The next load replaces the value with the file's count.
    const qint64 count = std::abs(static_cast<qint64>(loops));
    m_loops = static_cast<int>(std::min<qint64>(count, 65535));
}

int AnimatedPicture::loopsRemaining() const
{
    // Returns -1 with no picture, 0 when looping forever, otherwise the loops left; for example, 3
    // loops with 1 done gives 2.
    if (!m_picture)
        return -1;
    if (m_loops == 0)
        return 0;
    return m_loops - m_loopsDone;
}

void AnimatedPicture::setMinFrameDelay(int ms)
{
    m_minFrameDelay = std::clamp(ms, 10, 32700);
}

void AnimatedPicture::setDelayAnimation(int mode)
{
    // A mode outside 0 to 3 is ignored and the current one kept.
    if (mode >= 0 && mode <= 3)
        m_delayAnimation = mode;
}

void AnimatedPicture::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A delayed start still pending starts by itself, so it is not doubled here.
    if (m_state == State::Paused && !m_timerPrepare->isActive())
        play();
}

void AnimatedPicture::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    pause();
}

// ---------------------------------------------------------------------------
// Size, mirroring and drawing

void AnimatedPicture::setStretch(int stretch)
{
    if (stretch < 0 || stretch > 4)
        return;
    m_stretch = stretch;
    fit();
    update();
}

void AnimatedPicture::setMirrored(int mirrored)
{
    if (mirrored < 0 || mirrored > 3)
        return;
    m_mirrored = mirrored;
    // Mirroring changes the pixels, so every cached pixmap is dropped and rebuilt on the next
    // paint.
    m_pixmaps.assign(m_frames.size(), QPixmap());
    update();
}

void AnimatedPicture::setOffsetX(int pixels)
{
    m_offsetX = pixels;
    // While the picture plays, the next frame repaints anyway.
    if (!isPlaying())
        update();
}

void AnimatedPicture::setOffsetY(int pixels)
{
    m_offsetY = pixels;
    if (!isPlaying())
        update();
}

void AnimatedPicture::resizeSelf(QSize size)
{
    // Recording the size first lets resizeEvent tell this resize from one the program made.
    m_selfSize = size;
    if (size != this->size())
        resize(size);
}

void AnimatedPicture::fit()
{
    // A size the control did not take itself is the size the program gave it.
    if (size() != m_selfSize || !m_designSize.isValid())
        m_designSize = size();
    m_pixmaps.assign(m_frames.size(), QPixmap());
    if (!m_picture)
        return;
    const double W = m_picture->size.width();
    const double H = m_picture->size.height();
    // For example, a 200x100 box and a 100x100 picture give fx 2 and fy 1.
    const double fx = m_designSize.width() / W;
    const double fy = m_designSize.height() / H;
    double s = 1.0;
    switch (m_stretch) {
    case 0:
        m_scaleX = m_scaleY = 1.0;
        // In that example the control becomes 100x100; a box smaller than the picture keeps its
        // own size and the picture is cut off.
        resizeSelf(m_designSize.boundedTo(m_picture->size));
        return;
    case 2:
        // Each axis is stretched independently to fill the box: scales 2 and 1 in that example.
        m_scaleX = fx;
        m_scaleY = fy;
        m_selfSize = m_designSize;
        return;
    case 1:
        // Keeps the aspect ratio: a 50x50 picture in a 200x100 box gets s 2 and becomes 100x100.
        s = std::min(fx, fy);
        break;
    case 3:
        // Never enlarges: that 50x50 picture gives fx 4 and fy 2, both over 1, so it stays 50x50;
        // when either factor is 1 or less, the smaller one is used.
        s = (fx > 1 && fy > 1) ? 1.0 : std::min(fx, fy);
        break;
    case 4:
        s = 1.0;
        break;
    }
    m_scaleX = m_scaleY = s;
    // The control is never made smaller than 1x1.
    resizeSelf(QSize(std::max(1, static_cast<int>(std::lround(W * s))),
                     std::max(1, static_cast<int>(std::lround(H * s)))));
}

void AnimatedPicture::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A size the control did not set itself becomes the new design size.
    if (size() != m_selfSize)
        fit();
}

const QPixmap &AnimatedPicture::pixmapOf(int frame)
{
    QPixmap &pixmap = m_pixmaps[static_cast<size_t>(frame - 1)];
    if (pixmap.isNull()) {
        QImage image = m_frames[static_cast<size_t>(frame - 1)];
        if (m_mirrored != 0)
            image = image.mirrored(m_mirrored & 1, m_mirrored & 2);
        // Scaled once for the size it is shown at, in the screen's own pixels.
        const qreal ratio = devicePixelRatioF();
        // The pixmap is made in device pixels; for example, 100x100 at scale 1.5 on a ratio-2
        // screen gives 300x300, drawn as 150x150.
        const QSize target(std::max(1, static_cast<int>(std::lround(image.width() * m_scaleX * ratio))),
                           std::max(1, static_cast<int>(std::lround(image.height() * m_scaleY * ratio))));
        if (target != image.size())
            image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        pixmap = QPixmap::fromImage(image);
        pixmap.setDevicePixelRatio(ratio);
    }
    return pixmap;
}

void AnimatedPicture::paintEvent(QPaintEvent *)
{
    // An out-of-range frame draws nothing, and the container shows through.
    if (!m_picture || m_current < 1 || m_current > frameCount())
        return;
    QPainter painter(this);
    // Offsets are in picture pixels, so an offset of 10 at scale 2 draws at 20.
    const QPointF at(m_offsetX * m_scaleX, m_offsetY * m_scaleY);
    painter.drawPixmap(at, pixmapOf(m_current));
}

QImage AnimatedPicture::animatedGif() const
{
    if (!m_picture || m_current < 1)
        return {};
    const QImage &image = m_frames[static_cast<size_t>(m_current - 1)];
    // Gives the composed frame at the picture's own size, mirrored, but not scaled.
    return m_mirrored ? image.mirrored(m_mirrored & 1, m_mirrored & 2) : image;
}

void AnimatedPicture::Refresh()
{
    update();
}

// ---------------------------------------------------------------------------
// Colour tables

bool AnimatedPicture::GetPalette(int frameIndex, QList<QRgb> &entries) const
{
    // Index 0 is the global table and 1 to frameCount is a frame's own table; a table the picture
    // lacks gives false.
    if (!m_picture || frameIndex < 0 || frameIndex > frameCount())
        return false;
    if (frameIndex == 0) {
        if (!m_picture->hasGlobalTable)
            return false;
        entries = m_picture->globalTable;
        return true;
    }
    const GifFrame &frame = m_picture->frames[static_cast<size_t>(frameIndex - 1)];
    if (!frame.hasOwnTable)
        return false;
    entries = frame.ownTable;
    return true;
}

bool AnimatedPicture::SetPalette(int frameIndex, const QList<QRgb> &entries)
{
    if (!m_picture || frameIndex < 0 || frameIndex > frameCount())
        return false;
    QList<QRgb> *table = nullptr;
    if (frameIndex == 0) {
        if (m_picture->hasGlobalTable)
            table = &m_picture->globalTable;
    } else {
        GifFrame &frame = m_picture->frames[static_cast<size_t>(frameIndex - 1)];
        if (frame.hasOwnTable)
            table = &frame.ownTable;
    }
    // The entries must cover the whole table; any extra entries are ignored.
    if (!table || entries.size() < table->size())
        return false;
    for (qsizetype i = 0; i < table->size(); ++i)
        (*table)[i] = entries[i] & 0xffffffu;
    // The composed frames hold the old colours, so they are composed again.
    recompose();
    return true;
}

bool AnimatedPicture::CacheColorTables()
{
    // Only one saved set at a time; a second call leaves the first set as it is.
    if (!m_picture || m_tableCache)
        return false;
    std::vector<QList<QRgb>> cache;
    // Slot 0 holds the global table and slot i the own table of frame i; tables that are absent
    // are saved as they stand.
    cache.push_back(m_picture->globalTable);
    for (const GifFrame &frame : m_picture->frames)
        cache.push_back(frame.ownTable);
    m_tableCache = std::move(cache);
    return true;
}

bool AnimatedPicture::RestoreColorTables(bool releaseCache)
{
    if (!m_picture || !m_tableCache)
        return false;
    const std::vector<QList<QRgb>> &cache = *m_tableCache;
    m_picture->globalTable = cache[0];
    for (size_t i = 0; i < m_picture->frames.size(); ++i)
        m_picture->frames[i].ownTable = cache[i + 1];
    // Keeping the cache lets the same tables be restored again later.
    if (releaseCache)
        m_tableCache.reset();
    recompose();
    return true;
}

void AnimatedPicture::recompose()
{
    m_frames = ComposeGifFrames(*m_picture);
    m_pixmaps.assign(m_frames.size(), QPixmap());
    update();
}

// ---------------------------------------------------------------------------
// The mouse

void AnimatedPicture::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    // Positions are reported in the parent's coordinates.
    const QPoint p = mapToParent(event->position().toPoint());
    Q_EMIT MouseDown(int(event->button()), shiftOf(event->modifiers()), p.x(), p.y());
}

void AnimatedPicture::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint p = mapToParent(event->position().toPoint());
    Q_EMIT MouseUp(int(event->button()), shiftOf(event->modifiers()), p.x(), p.y());
    // A click needs the press to have started here and the release to fall inside the control.
    if (m_pressed && rect().contains(event->position().toPoint()))
        Q_EMIT Click();
    m_pressed = false;
}

void AnimatedPicture::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = mapToParent(event->position().toPoint());
    // Moves report all buttons held, not just one.
    Q_EMIT MouseMove(int(event->buttons()), shiftOf(event->modifiers()), p.x(), p.y());
}
