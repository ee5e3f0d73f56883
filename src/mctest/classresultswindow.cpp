/*
 * Shows a class's results at one test. refresh() makes a ClassResultsReader, and onTimerRead()
 * reads its files in short timed slices until it is at its end; readingDone() then takes the
 * results, summarises them and fills the window: a summary line, a bar chart of latest percents, a
 * sortable tree with each candidate's latest attempt and the earlier ones under it, a table of
 * question counts, and notes on files that could not be read. The check box for other versions
 * re-summarises the results already read without reading them again. Export writes the same
 * results as CSV.
 */
#include "mctest/classresultswindow.h"

#include "mctest/testfile.h"
#include "questions/fileread.h"
#include "shell/prompts.h"
#include "shell/sharedstate.h"
#include "widgets/uikit.h"

#include <QBrush>
#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <array>
#include <optional>

namespace {

// A percent with its tenths as people read it in the interface's language
// ("72.5", "72,5"); the CSV export keeps its own form.
QString shownTenths(int tenths)
{
    // For 667, 667 / 10 gives 66 and 667 % 10 gives 7, so the result is "66.7"; a translation may
    // put a comma between the two numbers instead.
    return QCoreApplication::translate("ClassResultsWindow", "%1.%2", "a number and its tenths")
        .arg(tenths / 10)
        .arg(tenths % 10);
}

const QString Verdana = QStringLiteral("Verdana");
const QColor BarColour = colours::Teal;
const QColor InkColour(0, 0, 96);
const QColor EarlierColour(110, 110, 110);
const QColor HardColour(255, 140, 140);
// Attempts marked out of another maximum get this text colour on every cell and this face behind
// their Out of cell.
const QColor OtherVersionColour(150, 90, 0);
const QColor OtherVersionFace(255, 236, 200);

// Rows keep a sort key under this role apart from their shown text; operator< compares only these
// keys.
constexpr int SortRole = Qt::UserRole;

QString bandLabel(int band)
{
    // Band 3 gives "30–39". The last band reaches 100, so a full mark lands in it.
    return band == 9 ? QStringLiteral("90\u2013100")
                     : QStringLiteral("%1\u2013%2").arg(band * 10).arg(band * 10 + 9);
}

// A row of the candidates' table: a candidate's latest attempt, or below it
// one of their earlier attempts. Numbers sort as numbers and dates as dates
// where they can be read in this computer's forms; earlier attempts stay
// under their candidate, the latest first, whatever the column sorted by.
class AttemptItem final : public QTreeWidgetItem
{
public:
    // A percent of -1 stands for a maximum of 0, so those attempts sort below every real percent,
    // which is 0 or more.
    AttemptItem(const ResultsAttempt &a, int order, int maximum, const QFont &base)
        : m_attempt(a),
          m_order(order), m_numbers{a.score, a.maximum, a.percentTenths().value_or(-1),
                                    static_cast<int>(a.wrong.size()), static_cast<int>(a.unanswered.size())}
    {

        // An attempt at another version of the test (another maximum) is
        // marked: its question numbers are not this version's.
        m_otherVersion = a.maximum != maximum;
        // Each row is compared with the maximum of the test as it is now, not with its candidate's
        // latest attempt.
        if (m_otherVersion) {
            const QString why =
                QCoreApplication::translate("ClassResultsWindow",
                                            "Marked out of %1: an attempt at another version of "
                                            "the test, which is now marked out of %2.")
                    .arg(a.maximum)
                    .arg(maximum);
            // Every column gets the colour, the reason as a tool tip and an italic font, so the
            // row reads as another version's whichever cell is looked at.
            for (int c = 0; c < ClassResultsWindow::ColumnCount; ++c) {
                setForeground(c, OtherVersionColour);
                setToolTip(c, why);
                QFont italic = base;
                italic.setItalic(true);
                setFont(c, italic);
            }
            setBackground(ClassResultsWindow::OutOf, OtherVersionFace);
        }
    }

    // Read when the candidate's row is made bold, so that the bold font keeps this italic.
    bool otherVersion() const { return m_otherVersion; }
    // An earlier attempt, drawn paler than the latest (unless it is marked
    // as another version's).
    void setEarlier() { m_earlier = true; }

    // What every row has alike, and the numbers to sort by, are answered
    // here rather than stored in each of the class's many rows.
    QVariant data(int column, int role) const override
    {
        using W = ClassResultsWindow;
        // Alignment is answered here, not stored, because it is the same for every row.
        if (role == Qt::TextAlignmentRole &&
            (column == W::Score || column == W::OutOf || column == W::Percent))
            return static_cast<int>(Qt::AlignCenter);
        // Another version's rows skip this and fall through to the colour stored for each column,
        // so their marking wins over the paler grey.
        if (role == Qt::ForegroundRole && m_earlier && !m_otherVersion)
            return QBrush(EarlierColour);
        if (role == Qt::DisplayRole) {
            switch (column) {
            case W::Date:
                return m_attempt.date;
            case W::Time:
                return m_attempt.time;
            case W::Score:
                return QString::number(m_attempt.score);
            case W::OutOf:
                return QString::number(m_attempt.maximum);
            case W::Percent:
                // When there is no percent (a maximum of 0), percentText gives its own sign.
                if (const auto p = m_attempt.percentTenths())
                    return shownTenths(*p);
                return percentText(m_attempt);
            case W::Wrong:
                return questionList(m_attempt.wrong);
            case W::Unanswered:
                return questionList(m_attempt.unanswered);
            default:
                break;
            }
        }
        // The index column - Score assumes the five columns from Score to Unanswered follow one
        // another in the order m_numbers holds them.
        if (role == SortRole && column >= W::Score && column <= W::Unanswered)
            return m_numbers[static_cast<size_t>(column - W::Score)];
        // The date keys are worked out only when asked for, which happens only when sorting by
        // Date or Time.
        if (role == SortRole && (column == W::Date || column == W::Time))
            return momentKeys()[column == W::Date ? 0 : 1];
        // Everything else, including the Candidate key that setCandidate stores, comes from the
        // stored data.
        return QTreeWidgetItem::data(column, role);
    }

    void setCandidate(const QString &name)
    {
        setText(ClassResultsWindow::Candidate, name);
        // The key is the case-folded name, a \x01, then the name as written. "Ann" and "ann" share
        // "ann\x01" and are then told apart by their exact text. Because \x01 sorts below every
        // printable character, "ann" comes before "anna".
        setData(ClassResultsWindow::Candidate, SortRole, name.toCaseFolded() + u'\x01' + name);
    }

    bool operator<(const QTreeWidgetItem &other) const override
    {
        // Two earlier attempts under the same candidate are ordered by m_order alone, so they keep
        // latest-first order under any column.
        const auto *that = dynamic_cast<const AttemptItem *>(&other);
        if (parent() && that) {
            // Qt asks the other way round for a falling order; undo that here.
            const bool rising =
                !treeWidget() || treeWidget()->header()->sortIndicatorOrder() == Qt::AscendingOrder;
            // Qt asks b < a for a falling sort. Flipping the test here gives the same order of
            // children both ways.
            return rising ? m_order < that->m_order : that->m_order < m_order;
        }
        // Top-level rows compare by the key of the sorted column. Both ints compare as numbers;
        // anything else compares as text, case-sensitively.
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        const QVariant mine = data(column, SortRole);
        const QVariant theirs = other.data(column, SortRole);
        if (mine.typeId() == QMetaType::Int && theirs.typeId() == QMetaType::Int) {
            if (mine.toInt() != theirs.toInt())
                return mine.toInt() < theirs.toInt();
        } else if (const int c = QString::compare(mine.toString(), theirs.toString()); c != 0) {
            // A nonzero compare decides; an equal key falls through to the name key below.
            return c < 0;
        }
        // Equal in this column: by name, so that the order is always the same.
        return data(ClassResultsWindow::Candidate, SortRole).toString() <
               other.data(ClassResultsWindow::Candidate, SortRole).toString();
    }

private:
    // The date and time to sort by: read in this computer's forms where they
    // can be, only when the table is sorted by them (reading a date is slow,
    // and only the candidates' rows are ever compared).
    const std::array<QString, 2> &momentKeys() const
    {
        if (!m_momentKeys) {
            // When the date reads in the system's forms, the key is '0' plus the ISO form, which
            // sorts by time as text. When it does not, the key is '1' plus the raw text. Rising
            // order therefore puts every readable moment before every unreadable one.
            const auto moment = AttemptMoment(m_attempt, QLocale::system());
            m_momentKeys = std::array<QString, 2>{
                moment ? u'0' + moment->toString(Qt::ISODate) : u'1' + m_attempt.date + u' ' + m_attempt.time,
                moment ? u'0' + moment->time().toString(QStringLiteral("HH:mm:ss")) : u'1' + m_attempt.time};
        }
        return *m_momentKeys;
    }

    ResultsAttempt m_attempt; // shares its texts and lists with the class's results
    // Mutable because it is filled on first use inside the const data().
    mutable std::optional<std::array<QString, 2>> m_momentKeys;
    // The order that operator< compares among the earlier attempts under a candidate.
    int m_order; // 0 for the latest attempt, 1 for the one before, ...
    // Score, out of, percent in tenths (-1 for none), wrong and unanswered
    // counts: the columns from Score on, in order.
    std::array<int, 5> m_numbers;
    bool m_otherVersion = false;
    bool m_earlier = false;
};

QLabel *plainLabel(QWidget *parent, const QString &name)
{
    // Plain text, so that a candidate's or a test's name containing '<' is never read as rich
    // text.
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A box of the window laid out at a height of the window's choosing, given
// as its size hint and not as a least height: on a screen too small for the
// window it is drawn lower rather than lying over the control below it.
class HeightHint
{
public:
    // -1 means no height is set, and the box's own hints stand.
    int hintHeight = -1;
};

template <class Box> class HintedBox final : public Box, public HeightHint
{
public:
    using Box::Box;
    // Both hints return the chosen height, so the layout neither grows nor squeezes the box past
    // it.
    QSize sizeHint() const override
    {
        QSize size = Box::sizeHint();
        if (hintHeight >= 0)
            size.setHeight(hintHeight);
        return size;
    }
    QSize minimumSizeHint() const override
    {
        QSize size = Box::minimumSizeHint();
        if (hintHeight >= 0)
            size.setHeight(hintHeight);
        return size;
    }
};

void setShownHeight(QWidget *box, int height)
{
    // Only HintedBox boxes take the height; any other box just gets the fixed vertical policy.
    if (auto *hinted = dynamic_cast<HeightHint *>(box))
        hinted->hintHeight = height;
    box->setSizePolicy(box->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    // The layout caches hints, and this makes it ask again.
    box->updateGeometry();
}

QString candidatesText(int n)
{
    return n == 1 ? QCoreApplication::translate("ClassResultsWindow", "1 candidate")
                  : QCoreApplication::translate("ClassResultsWindow", "%1 candidates").arg(n);
}

} // namespace

// ---------------------------------------------------------------------------
// The bar chart

namespace {
// Sizes at a scale of 1; drawAtScale multiplies them.
constexpr int kChartHeight = 165;
constexpr QSize kWindowSize(1000, 780);
constexpr int kQuestionColumnWidth = 48;
} // namespace

ResultsChart::ResultsChart(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Chart"));
    // Fixed vertically, so the chart stays at its hinted height while the candidates' table takes
    // the spare room.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setShownHeight(kChartHeight);
}

void ResultsChart::setShownHeight(int height)
{
    m_height = height;
    updateGeometry();
}

QSize ResultsChart::sizeHint() const
{
    // Width is twice the unscaled chart height; height is m_height, which drawAtScale scales.
    return QSize(kChartHeight * 2, m_height);
}

QSize ResultsChart::minimumSizeHint() const
{
    // The minimum equals the hint, so a small window cannot squash the plot.
    return sizeHint();
}

void ResultsChart::setBands(const std::array<int, 10> &bands)
{
    m_bands = bands;
    update();
}

QRect ResultsChart::plotArea() const
{
    // Above the plot: the title, and the count over the tallest bar below it.
    const double s = uiScale(this);
    const int countHeight = QFontMetrics(pointFont(Verdana, 8 * s)).height();
    // At a scale of 1 the plot starts 4 + 22 + one line of 8-point text + 4 pixels down. That
    // leaves room for the title and for the count drawn above the tallest bar.
    const int top = qRound(4 * s) + qRound(22 * s) + countHeight + 4;
    // 44 pixels are kept on the left for the scale's counts, 12 on the right and 34 below for the
    // band labels, each multiplied by the scale.
    return rect().adjusted(qRound(44 * s), top, -qRound(12 * s), -qRound(34 * s));
}

// The count at the top of the scale: at least 1, and a whole number of steps.
int ResultsChart::scaleTop() const
{
    const int most = std::max(1, *std::max_element(m_bands.begin(), m_bands.end()));
    // Up to 5 the step is 1 and up to 10 it is 2; above that it is most/5 rounded up. The top is
    // then most rounded up to a multiple of the step. 7 gives step 2 and top 8; 23 gives step 5
    // and top 25; an empty chart gives 1.
    const int step = most <= 5 ? 1 : most <= 10 ? 2 : (most + 4) / 5;
    return (most + step - 1) / step * step;
}

QRect ResultsChart::barRect(int band) const
{
    // An empty rect means neither a bar nor its count is drawn; paintEvent and countRect both test
    // for it.
    if (band < 0 || band > 9 || m_bands[static_cast<size_t>(band)] == 0)
        return {};
    const QRect area = plotArea();
    // Each band gets a tenth of the width, and its bar is 70% of that, centred.
    const double slot = area.width() / 10.0;
    const int width = static_cast<int>(slot * 0.7);
    const int left = area.left() + static_cast<int>(slot * band + (slot - width) / 2);
    // Integer division: with a plot 100 high, a count of 3 and a top of 8, the bar is 37 high. Its
    // foot rests on area.bottom().
    const int height = area.height() * m_bands[static_cast<size_t>(band)] / scaleTop();
    return QRect(left, area.bottom() + 1 - height, width, height);
}

QRect ResultsChart::countRect(int band) const
{
    const QRect bar = barRect(band);
    if (bar.isEmpty())
        return {};
    const QFontMetrics metrics(pointFont(Verdana, 8 * uiScale(this)));
    // The count is placed just above its bar and 10 pixels wider on each side, so a number wider
    // than a thin bar is not clipped.
    return QRect(bar.left() - 10, bar.top() - metrics.height() - 2, bar.width() + 20, metrics.height());
}

QRect ResultsChart::titleRect() const
{
    const double s = uiScale(this);
    const QRect area = plotArea();
    // The title sits in the strip above the plot, lined up with the plot's left edge.
    return QRect(area.left(), qRound(4 * s), area.width(), qRound(22 * s));
}

void ResultsChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Antialiasing is off, so the scale's lines and the bars' edges stay one pixel sharp.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(rect(), Qt::white);
    const QRect area = plotArea();
    const int top = scaleTop();
    // For a top of 25 the step is 5, giving six lines from 0 to 25.
    const int step = top <= 5 ? 1 : top <= 10 ? 2 : top / 5;

    // Written at the window's scale, as its controls are.
    const double s = uiScale(this);
    QFont font = pointFont(Verdana, 8 * s);
    p.setFont(font);
    const QFontMetrics metrics(font);

    // The scale: a faint line at every step, its count on the left.
    for (int n = 0; n <= top; n += step) {
        // Count n is drawn at n/top of the plot height above its foot. The zero line is in ink and
        // the others in faint grey.
        const int y = area.bottom() - area.height() * n / top;
        p.setPen(n == 0 ? InkColour : QColor(225, 225, 225));
        p.drawLine(area.left(), y, area.right(), y);
        p.setPen(InkColour);
        // Each count is right-aligned in the margin left of the plot, centred on its line.
        p.drawText(QRect(0, y - metrics.height() / 2, area.left() - qRound(6 * s), metrics.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(n));
    }

    const double slot = area.width() / 10.0;
    for (int band = 0; band < 10; ++band) {
        const QRect bar = barRect(band);
        if (!bar.isEmpty()) {
            p.fillRect(bar, BarColour);
            p.setPen(BarColour.darker(150));
            p.drawRect(bar.adjusted(0, 0, -1, -1));
            p.setPen(InkColour);
            p.drawText(countRect(band), Qt::AlignHCenter | Qt::AlignBottom,
                       QString::number(m_bands[static_cast<size_t>(band)]));
        }
        p.setPen(InkColour);
        // Every band is labelled under its slot, even one with no bar.
        const int left = area.left() + static_cast<int>(slot * band);
        p.drawText(QRect(left, area.bottom() + 4, static_cast<int>(slot), metrics.height() + 4),
                   Qt::AlignHCenter | Qt::AlignTop, bandLabel(band));
    }

    QFont title = pointFont(Verdana, 9 * s, true);
    p.setFont(title);
    p.setPen(InkColour);
    p.drawText(titleRect(), Qt::AlignLeft | Qt::AlignVCenter,
               QCoreApplication::translate("ClassResultsWindow", "Latest attempts by percent"));
}

// ---------------------------------------------------------------------------
// The window

ClassResultsWindow::ClassResultsWindow(SharedState &state, QWidget *parent) : QDialog(parent), m_state(state)
{
    setObjectName(QStringLiteral("ClassResults"));
    setWindowTitle(tr("Class results"));
    setFont(pointFont(Verdana, 9));
    resize(kWindowSize);

    titleLabel = plainLabel(this, QStringLiteral("Title"));
    titleLabel->setFont(pointFont(Verdana, 14, true));
    setTextColour(titleLabel, InkColour);
    summaryLabel = plainLabel(this, QStringLiteral("Summary"));
    summaryLabel->setFont(pointFont(Verdana, 11));
    setTextColour(summaryLabel, InkColour);
    versionsLabel = plainLabel(this, QStringLiteral("Versions"));
    versionsLabel->setWordWrap(true);
    setTextColour(versionsLabel, OtherVersionColour);
    // The line and the check box stay hidden until fillSummary finds attempts at other versions.
    versionsLabel->hide();
    versionsBox = new QCheckBox(tr("Count the attempts at other versions as well"), this);
    versionsBox->setObjectName(QStringLiteral("OtherVersions"));
    versionsBox->hide();
    // A toggle during reading is ignored, because the results are not whole yet. Afterwards only
    // the summary, the chart and the question counts change; the candidates' rows do not depend on
    // the box.
    connect(versionsBox, &QCheckBox::toggled, this, [this] {
        if (reading())
            return;
        summarise();
        fillSummary();
        fillQuestions();
    });
    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("Progress"));
    progressBar->setFormat(tr("Reading the results files: %v of %m"));
    progressBar->hide();
    // The read timer carries the later slices of reading. The progress timer shows the bar only if
    // reading is still going when it fires.
    timerRead = makeTimer(this, "TimerRead", 0, [this] { onTimerRead(); });
    timerProgress = makeTimer(this, "TimerProgress", 500, [this] { onTimerProgress(); });

    chart = new ResultsChart(this);

    candidates = new QTreeWidget(this);
    candidates->setObjectName(QStringLiteral("Candidates"));
    candidates->setAccessibleName(tr("Candidates"));
    candidates->setColumnCount(ColumnCount);
    candidates->setHeaderLabels({tr("Candidate"), tr("Date"), tr("Time"), tr("Score"), tr("Out of"),
                                 tr("Percent"), tr("Wrong"), tr("Unanswered")});
    candidates->setRootIsDecorated(true);
    candidates->setAlternatingRowColors(true);
    candidates->setUniformRowHeights(true);
    candidates->setSelectionMode(QAbstractItemView::SingleSelection);
    candidates->setEditTriggers(QAbstractItemView::NoEditTriggers);
    candidates->header()->setSectionsClickable(true);
    candidates->setSortingEnabled(true);
    // The table starts sorted by name. fillCandidates keeps whatever sort the user picks after
    // that.
    candidates->sortByColumn(Candidate, Qt::AscendingOrder);
    for (int c : {Score, OutOf, Percent})
        candidates->headerItem()->setTextAlignment(c, Qt::AlignCenter);

    auto *questionsTitle = plainLabel(this, QStringLiteral("QuestionsTitle"));
    questionsTitle->setText(
        tr("Wrong or unanswered in the latest attempts, by question (the hardest first)"));
    questionsTitle->setFont(pointFont(Verdana, 9, true));
    setTextColour(questionsTitle, InkColour);
    // A HintedBox, so that fitQuestionsHeight's height becomes its size hint.
    questions = new HintedBox<QTableWidget>(this);
    questions->setObjectName(QStringLiteral("Questions"));
    questions->setAccessibleName(tr("Questions"));
    questions->setRowCount(3);
    questions->setVerticalHeaderLabels({tr("Wrong"), tr("Unanswered"), tr("Together")});
    questions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    questions->setSelectionMode(QAbstractItemView::NoSelection);
    questions->horizontalHeader()->setDefaultSectionSize(kQuestionColumnWidth);
    questions->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    questions->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Three rows always in full; a long test scrolls sideways.
    questions->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    questions->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Kept at a scale of 1, so that drawAtScale always scales from this height and never from one
    // it has already scaled.
    m_questionRowHeight = questions->verticalHeader()->defaultSectionSize();
    fitQuestionsHeight();

    notes = new HintedBox<QPlainTextEdit>(this);
    notes->setObjectName(QStringLiteral("Notes"));
    notes->setAccessibleName(tr("Notes"));
    notes->setReadOnly(true);
    setTextColour(notes, QColor(150, 0, 0));

    help = plainLabel(this, QStringLiteral("Help"));
    help->setWordWrap(true);
    setTextColour(help, QColor(80, 80, 80));
    help->setText(tr(
        "Each candidate's results file lies beside the test: the candidate's name, a blank, the test's name "
        "and \".txt\". Where another test in the folder has a name that ends with this one's (\"Maths\" "
        "beside \"Advanced Maths\"), a file that could be either's belongs to the test with the longer name. "
        "Each candidate's latest attempt comes first, earlier ones below it; the summary, the chart and the "
        "question counts use the latest attempts. Dates and times are shown as the computer that wrote them "
        "wrote them. Results files are only read here, never changed."));

    refreshButton = new QPushButton(tr("Refresh"), this);
    refreshButton->setObjectName(QStringLiteral("Refresh"));
    exportButton = new QPushButton(tr("Export CSV\u2026"), this);
    exportButton->setObjectName(QStringLiteral("Export"));
    closeButton = new QPushButton(tr("Close"), this);
    closeButton->setObjectName(QStringLiteral("Close"));
    connect(refreshButton, &QPushButton::clicked, this, [this] { refresh(); });
    connect(exportButton, &QPushButton::clicked, this, [this] { exportCsv(); });
    connect(closeButton, &QPushButton::clicked, this, [this] { accept(); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(titleLabel);
    layout->addWidget(summaryLabel);
    layout->addWidget(versionsLabel);
    layout->addWidget(versionsBox);
    layout->addWidget(progressBar);
    layout->addWidget(chart);
    layout->addWidget(candidates, 1);
    layout->addWidget(questionsTitle);
    layout->addWidget(questions);
    layout->addWidget(notes);
    layout->addWidget(help);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(refreshButton);
    buttons->addWidget(exportButton);
    buttons->addStretch(1);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);
    // Enter closes the window, and focus starts on Close.
    closeButton->setDefault(true);
    closeButton->setFocus(Qt::OtherFocusReason);
}

void ClassResultsWindow::fitQuestionsHeight()
{
    // The header is one line of the table's font in the style's margins,
    // whether or not the test has columns yet.
    QHeaderView *header = questions->horizontalHeader();
    QStyleOptionHeader option;
    option.initFrom(header);
    option.fontMetrics = questions->fontMetrics();
    // A sample header text, so the height can be measured before the table has any columns.
    option.text = QStringLiteral("Q1");
    const int headerHeight =
        header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).height();
    // Header, three rows, the sideways scroll bar and both frame edges: the three rows show whole
    // even while a long test needs the scroll bar.
    setShownHeight(questions, headerHeight + 3 * questions->verticalHeader()->defaultSectionSize() +
                                  questions->horizontalScrollBar()->sizeHint().height() +
                                  2 * questions->frameWidth());
}

void ClassResultsWindow::drawAtScale(double scale)
{
    setUiScale(this, scale);
    // The scale is read back through uiScale rather than taken from the argument.
    const double s = uiScale(this);
    chart->setShownHeight(qRound(kChartHeight * s));
    questions->horizontalHeader()->setDefaultSectionSize(qRound(kQuestionColumnWidth * s));
    questions->verticalHeader()->setDefaultSectionSize(qRound(m_questionRowHeight * s));
    fitQuestionsHeight();
    // The refit comes after the new row height is set, because it measures the header and rows as
    // they now are.
    resize(kWindowSize * s);
}

void ClassResultsWindow::showResults(const QString &testPath, int questionCount, int maximum)
{
    m_testPath = testPath;
    m_questionCount = questionCount;
    m_maximum = maximum;
    // Each test shown starts with other versions left out.
    versionsBox->setChecked(false);
    refresh();
}

void ClassResultsWindow::refresh()
{
    // A new reader replaces any earlier one, and resetting the pointer frees it.
    m_reader = std::make_unique<ClassResultsReader>(m_testPath);
    refreshButton->setEnabled(false);
    exportButton->setEnabled(false);
    progressBar->hide();
    // The range is at least 1: a folder with no files gives 0 of 1, and not the 0-to-0 range that
    // QProgressBar draws as busy.
    progressBar->setRange(0, std::max(1, m_reader->fileCount()));
    progressBar->setValue(0);
    timerProgress->start();
    // The first files at once: a class's folder is mostly read before the
    // window is even drawn.
    onTimerRead();
}

void ClassResultsWindow::onTimerRead()
{
    // Stopped first, so the timer runs again only if this slice ends with files left.
    timerRead->stop();
    // The reader is gone once the window is closed or reading is done, and then a late tick does
    // nothing.
    if (!m_reader)
        return;
    // A slice of reading, short enough that the window keeps answering.
    QElapsedTimer slice;
    slice.start();
    // A do-while reads at least one file each slice, however slow that file is.
    do
        m_reader->readNext();
    while (!m_reader->atEnd() && slice.elapsed() < readSliceMs);
    progressBar->setValue(m_reader->filesRead());
    if (m_reader->atEnd())
        readingDone();
    else
        timerRead->start();
}

// Stopping both timers and dropping the reader ends any reading left when the window closes;
// Refresh is enabled again for the next time it is shown.
void ClassResultsWindow::done(int result)
{
    timerRead->stop();
    timerProgress->stop();
    m_reader.reset();
    progressBar->hide();
    refreshButton->setEnabled(true);
    QDialog::done(result);
}

void ClassResultsWindow::onTimerProgress()
{
    // Stopped here, so the bar is shown at most once per refresh.
    timerProgress->stop();
    // Half a second has gone by and the files are still being read.
    if (m_reader)
        progressBar->show();
}

void ClassResultsWindow::readingDone()
{
    // finish() is called before the reader is dropped, since the results come from it.
    m_results = m_reader->finish();
    m_reader.reset();
    timerProgress->stop();
    progressBar->hide();
    refreshButton->setEnabled(true);
    summarise();
    fill();
}

void ClassResultsWindow::summarise()
{
    // m_versions always leaves other maximums out, and the count of other-version attempts comes
    // from it. m_summary counts every latest attempt when the box is ticked.
    m_versions = SummariseClass(m_results, m_questionCount, m_maximum);
    m_summary = versionsBox->isChecked() ? SummariseClass(m_results, m_questionCount) : m_versions;
}

void ClassResultsWindow::fill()
{
    setWindowTitle(tr("Class results: %1").arg(m_results.testName));
    titleLabel->setText(tr("Class results: %1").arg(m_results.testName));

    fillSummary();
    fillCandidates();
    fillQuestions();

    notes->setPlainText(m_results.notes.join(u'\n'));
    notes->setVisible(!m_results.notes.isEmpty());
    // As tall as the notes, up to four lines; more scroll.
    const auto noteLines =
        static_cast<int>(std::min<qsizetype>(4, std::max<qsizetype>(1, m_results.notes.size())));
    setShownHeight(notes, noteLines * notes->fontMetrics().lineSpacing() + 2 * notes->frameWidth() +
                              2 * static_cast<int>(notes->document()->documentMargin()) + 6);
    // Export is offered only when there is at least one candidate.
    exportButton->setEnabled(!m_results.candidates.isEmpty());
}

void ClassResultsWindow::fillSummary()
{
    QString summary;
    if (m_questionCount == 0) {
        summary = tr("This test has no questions, so there are no marks to sum up.");
    } else if (m_summary.candidates == 0) {
        summary = m_results.candidates.isEmpty() ? tr("No results yet for this test.")
                                                 : tr("No results yet for this version of the test.");
    } else {
        summary = candidatesText(m_summary.candidates);
        // The mean and the median are absent together, both only when no attempt has a percent, so
        // the median is read whenever the mean is there.
        if (m_summary.meanTenths)
            summary += tr("     Mean %1%     Median %2%     (latest attempts)")
                           .arg(shownTenths(*m_summary.meanTenths), shownTenths(*m_summary.medianTenths));
        if (m_summary.withoutPercent > 0)
            summary += tr("     (%1 out of 0, without a percent)").arg(m_summary.withoutPercent);
    }
    summaryLabel->setText(summary);
    chart->setBands(m_summary.bands);

    // This is taken from m_versions, so the line and the box stay in view after the box is ticked,
    // when m_summary itself counts no other versions.
    const bool others = m_versions.otherVersionAttempts > 0;
    QString line;
    if (others && versionsBox->isChecked()) {
        const int n = m_versions.otherVersionAttempts;
        line = n == 1
                   ? tr("1 attempt at another version of the test is counted with the rest: their question "
                        "numbers may not be this version's.")
                   : tr("%1 attempts at other versions of the test are counted with the rest: their question "
                        "numbers may not be this version's.")
                         .arg(n);
    } else if (others) {
        line = OtherVersionsNote(m_versions, m_maximum);
    }
    versionsLabel->setText(line);
    versionsLabel->setVisible(others);
    versionsBox->setVisible(others);
}

void ClassResultsWindow::fillCandidates()
{
    // The sort column and order are saved and sorting is turned off while the rows are built, so
    // that adding rows does not sort each time and a refresh keeps the user's order.
    const int column = candidates->sortColumn();
    const Qt::SortOrder order = candidates->header()->sortIndicatorOrder();
    candidates->setSortingEnabled(false);
    candidates->clear();
    QList<QTreeWidgetItem *> rows;
    rows.reserve(m_results.candidates.size());
    for (const CandidateResults &c : m_results.candidates) {
        const auto n = static_cast<int>(c.attempts.size());
        auto *latest = new AttemptItem(c.latest(), 0, m_maximum, candidates->font());
        latest->setCandidate(c.name);
        latest->setToolTip(Candidate, c.fileName);
        // For another version's latest attempt, its italic font is kept and made bold.
        QFont latestFont = latest->otherVersion() ? latest->font(Candidate) : candidates->font();
        latestFont.setBold(true);
        latest->setFont(Candidate, latestFont);
        QList<QTreeWidgetItem *> earlier;
        earlier.reserve(n - 1);
        for (int i = n - 2; i >= 0; --i) {
            // With three attempts, attempts[1] gets order 1 and attempts[0] order 2, so the one
            // just before the latest comes first.
            auto *item = new AttemptItem(c.attempts[i], n - 1 - i, m_maximum, candidates->font());
            item->setEarlier();
            earlier.append(item);
        }
        // Children first, while the row is not yet in the table: each row
        // added to a table that shows it is announced to the view.
        latest->addChildren(earlier);
        rows.append(latest);
    }
    candidates->addTopLevelItems(rows);
    candidates->setSortingEnabled(true);
    candidates->sortByColumn(column, order);
    candidates->expandAll();
    // Widths fit the expanded rows plus 14 pixels, and the Candidate column is at least 160 wide.
    for (int col = 0; col < ColumnCount; ++col) {
        candidates->resizeColumnToContents(col);
        candidates->setColumnWidth(col, candidates->columnWidth(col) + 14);
    }
    candidates->setColumnWidth(Candidate, std::max(candidates->columnWidth(Candidate) + 16, 160));
}

void ClassResultsWindow::fillQuestions()
{
    const auto count = static_cast<int>(m_summary.questions.size());
    questions->clearContents();
    questions->setColumnCount(count);
    // At least 1, so an empty summary never divides by zero below.
    const int class_ = std::max(1, m_summary.candidates);
    for (int i = 0; i < count; ++i) {
        const QuestionDifficulty &q = m_summary.questions[i];
        // Columns follow the summary's order, hardest first, so column i is not always question
        // i+1.
        questions->setHorizontalHeaderItem(i, new QTableWidgetItem(QStringLiteral("Q%1").arg(q.question)));
        const int values[3] = {q.wrong, q.unanswered, q.total()};
        for (int row = 0; row < 3; ++row) {
            auto *item = new QTableWidgetItem(QString::number(values[row]));
            item->setTextAlignment(Qt::AlignCenter);
            if (row == 2) {
                // The more of the class it caught out, the redder.
                const double share = std::min(1.0, static_cast<double>(q.total()) / class_);
                // The colour blends from white towards HardColour as the share grows, with red
                // always at 255. At a share of 0.5 green and blue are 255 − 115 × 0.5, cut to 197.
                item->setBackground(QColor(255, static_cast<int>(255 - (255 - HardColour.green()) * share),
                                           static_cast<int>(255 - (255 - HardColour.blue()) * share)));
                QFont bold = questions->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            questions->setItem(row, i, item);
        }
    }
}

void ClassResultsWindow::exportCsv()
{
    QString path =
        m_state.prompts->saveFile(this, tr("Export CSV"), tr("CSV files") + QStringLiteral(" (*.csv)"),
                                  m_results.folder, m_results.testName + QStringLiteral(" results.csv"));
    // An empty path means the user cancelled.
    if (path.isEmpty())
        return;
    // Always a .csv file: never a results file or a test by mistake.
    if (QFileInfo(path).suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) != 0)
        path += QStringLiteral(".csv");
    const QByteArray bytes = ClassResultsCsv(m_results);
    // On a failed write the user is told, and nothing else changes.
    if (!writeWholeFile(path, bytes))
        m_state.prompts->message(this, messages::cannotWrite);
}
