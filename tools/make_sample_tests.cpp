// Writes the sample tests with the program's own test file writer, and draws
// their pictures.
// Usage: QT_QPA_PLATFORM=offscreen make_sample_tests OUTPUT_FOLDER
//
// "Question Types" shows every kind of question the runner asks, with one
// picture stretched to the frame and one at its natural size. "The Solar
// System" is a test a class could sit.
#include "mctest/testfile.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <cstdio>

namespace {

// Builds a true/false question; answerIsTrue is the answer marked right, and every other field
// keeps its TestQuestion default.
TestQuestion trueFalse(const QString &text, bool answer)
{
    TestQuestion q;
    q.kind = QuestionKind::TrueFalse;
    q.text = text;
    q.answerIsTrue = answer;
    return q;
}

// The correct options come first; `correct` says how many there are.
TestQuestion choice(const QString &text, const QStringList &options, int correct, bool tell = true)
{
    TestQuestion q;
    q.kind = QuestionKind::MultipleChoice;
    q.text = text;
    // The option count is narrowed to qint16, and each option is copied to the same index in
    // q.options, so the first entries stay the correct ones.
    q.optionCount = static_cast<qint16>(options.size());
    for (int i = 0; i < options.size(); ++i)
        q.options[static_cast<size_t>(i)] = options[i];
    // The first `correct` options are the right ones: for {"2", "3", "5", "9", "15"} with 3, the
    // options "2", "3" and "5" are correct and "9" and "15" are not.
    q.correctCount = static_cast<qint16>(correct);
    q.tellCandidate = tell;
    return q;
}

// Takes the question by value and returns it with the picture flags set, so it can wrap a
// trueFalse or choice call inside a question list; fit true shows the picture stretched to the
// frame, false at its natural size.
TestQuestion withPicture(TestQuestion q, bool fit)
{
    q.hasPicture = true;
    q.fitPicture = fit;
    return q;
}

// A right-angled triangle on squared paper, drawn larger than the frame so
// that it is shown stretched to fit.
QImage triangle()
{
    // The grid lines fall every 20 pixels, so across 430 pixels the last vertical line is at x =
    // 420.
    QImage image(430, 300, QImage::Format_RGB32);
    image.fill(QColor(255, 255, 240));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(190, 215, 235), 1));
    for (int x = 0; x <= image.width(); x += 20)
        p.drawLine(x, 0, x, image.height());
    for (int y = 0; y <= image.height(); y += 20)
        p.drawLine(0, y, image.width(), y);
    // a and c share x = 80 and a and b share y = 240, so the right angle is at a.
    const QPointF a(80, 240), b(340, 240), c(80, 60);
    QPainterPath shape;
    shape.moveTo(a);
    shape.lineTo(b);
    shape.lineTo(c);
    shape.closeSubpath();
    p.setPen(QPen(QColor(0, 0, 128), 4));
    p.setBrush(QColor(255, 210, 120));
    p.drawPath(shape);
    // The mark of the right angle.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 0, 0), 3));
    // The 30-pixel square spans x 80 to 110 and y 210 to 240, so its corner sits on a and two of
    // its sides lie along the triangle's legs.
    p.drawRect(QRectF(80, 210, 30, 30));
    return image;
}

// A regular hexagon, smaller than the frame, so that it is shown centred at
// its natural size.
QImage hexagon()
{
    QImage image(130, 112, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF corners;
    for (int i = 0; i < 6; ++i) {
        // The six corners lie at 60-degree steps around the centre (65, 56), with radii 58 across
        // and 50 down, so they span x 7 to 123 and y 6 to 106, and the 4-pixel pen stays inside
        // the 130 x 112 image.
        const double angle = qDegreesToRadians(60.0 * i);
        corners << QPointF(65 + 58 * qCos(angle), 56 + 50 * qSin(angle));
    }
    p.setPen(QPen(QColor(0, 100, 0), 4));
    p.setBrush(QColor(140, 220, 140));
    p.drawPolygon(corners);
    return image;
}

// The Sun, the Moon and the Earth in a line, with the Moon's shadow falling
// on the Earth.
QImage eclipse()
{
    QImage image(480, 300, QImage::Format_RGB32);
    image.fill(QColor(10, 10, 40));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        p.setBrush(QColor(230, 230, 255));
        // The stars are placed by multiplying and taking remainders rather than by chance, so each
        // run draws the same picture: star 1 lands at (97, 53) and star 5 at (5, 265).
        p.drawEllipse(QPointF((i * 97) % 480, (i * 53) % 300), 1.2, 1.2);
    }
    // The shadow cone from the Moon towards the Earth.
    QPolygonF shadow;
    // The cone starts at x = 250, the full height of the Moon (150 ± 18), and narrows to 146 to
    // 154 at x = 395, where the dark spot is drawn on the Earth.
    shadow << QPointF(250, 132) << QPointF(250, 168) << QPointF(395, 154) << QPointF(395, 146);
    p.setBrush(QColor(60, 60, 80));
    // The shadow is painted before the bodies, so the Moon covers its wide end and the Earth,
    // spanning x 368 to 452, covers its narrow end.
    p.drawPolygon(shadow);
    QRadialGradient sun(QPointF(70, 150), 75);
    sun.setColorAt(0, QColor(255, 255, 170));
    sun.setColorAt(0.8, QColor(255, 200, 0));
    sun.setColorAt(1, QColor(255, 140, 0));
    p.setBrush(sun);
    p.drawEllipse(QPointF(70, 150), 75, 75);
    p.setBrush(QColor(190, 190, 190));
    p.drawEllipse(QPointF(250, 150), 18, 18);
    p.setBrush(QColor(40, 110, 220));
    p.drawEllipse(QPointF(410, 150), 42, 42);
    p.setBrush(QColor(60, 170, 70));
    p.drawEllipse(QPointF(398, 140), 16, 12);
    p.drawEllipse(QPointF(420, 165), 12, 9);
    // An alpha of 170 lets the Earth's colours show through the spot, darkening them rather than
    // hiding them.
    p.setBrush(QColor(20, 20, 30, 170));
    p.drawEllipse(QPointF(395, 150), 7, 7);

    QFont font(QStringLiteral("DejaVu Sans"));
    // A pixel size fixes the text height in the image's own pixels, whatever screen the tool runs
    // on.
    font.setPixelSize(20);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 240, 140, 30), Qt::AlignCenter, QStringLiteral("Sun"));
    p.drawText(QRectF(200, 190, 100, 30), Qt::AlignCenter, QStringLiteral("Moon"));
    p.drawText(QRectF(360, 210, 100, 30), Qt::AlignCenter, QStringLiteral("Earth"));
    return image;
}

// Holds six questions; the fifth and sixth carry the pictures, which main saves under keys 5 and
// 6.
TestFile questionTypes()
{
    TestFile t;
    t.savePerformance = true;
    t.immediateFeedback = true;
    // The two sample tests use different marking schemes, MarkEachCorrect here and MarkAllCorrect
    // in solarSystem.
    t.marking = MarkingScheme::MarkEachCorrect;
    t.font = DisplayFont{QStringLiteral("Verdana"), false, false, 14};
    t.questions = {
        trueFalse(QStringLiteral("The Sun is a star."), true),
        choice(QStringLiteral("Which planet is closest to the Sun?"), {"Mercury", "Venus", "Earth", "Mars"},
               1),
        choice(QStringLiteral("Which of these are prime numbers?"), {"2", "3", "5", "9", "15"}, 3, true),
        choice(QStringLiteral("Which of these animals are mammals?"), {"Whale", "Bat", "Shark", "Penguin"}, 2,
               false),
        withPicture(trueFalse(QStringLiteral("The triangle in the picture has a right angle."), true), true),
        withPicture(choice(QStringLiteral("How many sides does the shape in the picture have?"),
                           {"6", "5", "7", "8"}, 1),
                    false),
    };
    return t;
}

// Holds 26 questions; only the last one has a picture, which main saves under key 26.
TestFile solarSystem()
{
    TestFile t;
    t.savePerformance = true;
    t.immediateFeedback = true;
    t.marking = MarkingScheme::MarkAllCorrect;
    t.font = DisplayFont{QStringLiteral("Verdana"), false, false, 16};
    t.questions = {
        trueFalse(QStringLiteral("There are eight planets in the Solar System."), true),
        choice(QStringLiteral("Which is the largest planet?"), {"Jupiter", "Saturn", "Neptune", "Earth"}, 1),
        choice(QStringLiteral("Which planet is known as the Red Planet?"),
               {"Mars", "Venus", "Mercury", "Jupiter"}, 1),
        choice(QStringLiteral("Which planet is closest to the Sun?"), {"Mercury", "Venus", "Mars", "Earth"},
               1),
        choice(QStringLiteral("Which is the hottest planet?"), {"Venus", "Mercury", "Mars", "Jupiter"}, 1),
        choice(QStringLiteral("Which of these are rocky planets?"),
               {"Mercury", "Venus", "Mars", "Jupiter", "Saturn"}, 3, true),
        choice(QStringLiteral("Which of these planets have no moons?"),
               {"Mercury", "Venus", "Mars", "Neptune"}, 2, true),
        trueFalse(QStringLiteral("Pluto has been called a dwarf planet since 2006."), true),
        choice(QStringLiteral("Where is the main asteroid belt?"),
               {"Between Mars and Jupiter", "Between Earth and Mars", "Between Jupiter and Saturn",
                "Beyond Neptune"},
               1),
        choice(QStringLiteral("About how long does sunlight take to reach the Earth?"),
               {"8 minutes", "8 seconds", "8 hours", "8 days", "8 years"}, 1),
        trueFalse(QStringLiteral(
                      "The Earth has seasons because its distance from the Sun changes greatly during the "
                      "year."),
                  false),
        choice(QStringLiteral("Which of these planets have rings?"),
               {"Jupiter", "Saturn", "Uranus", "Neptune", "Mars"}, 4, false),
        choice(QStringLiteral("What is the name of the Earth's only natural satellite?"),
               {"The Moon", "Phobos", "Titan", "Europa"}, 1),
        choice(QStringLiteral("Who was the first person to walk on the Moon?"),
               {"Neil Armstrong", "Buzz Aldrin", "Yuri Gagarin", "Michael Collins"}, 1),
        trueFalse(
            QStringLiteral("Venus takes longer to spin once on its axis than to travel once around the Sun."),
            true),
        choice(QStringLiteral("Which is the largest moon in the Solar System?"),
               {"Ganymede", "Titan", "The Moon", "Io"}, 1),
        choice(QStringLiteral("Which two of these are moons of Mars?"),
               {"Phobos", "Deimos", "Titan", "Io", "Callisto"}, 2, true),
        choice(QStringLiteral("What is the Sun mostly made of?"),
               {"Hydrogen and helium", "Oxygen and nitrogen", "Iron and nickel", "Carbon dioxide"}, 1),
        trueFalse(QStringLiteral("Neptune is the planet farthest from the Sun."), true),
        choice(QStringLiteral("What is the Great Red Spot on Jupiter?"),
               {"A giant storm", "A volcano", "A crater", "An ocean"}, 1),
        choice(QStringLiteral("Which of these planets are gas giants?"),
               {"Jupiter", "Saturn", "Earth", "Mars", "Mercury"}, 2, false),
        choice(QStringLiteral("On which planet is Olympus Mons, the tallest volcano in the Solar System?"),
               {"Mars", "Venus", "Earth", "Mercury"}, 1),
        trueFalse(QStringLiteral("The Moon gives out its own light."), false),
        choice(QStringLiteral("How long does the Earth take to travel once around the Sun?"),
               {"About 365 days", "About 24 hours", "About 28 days", "About 12 years"}, 1),
        trueFalse(QStringLiteral("Uranus is tilted so far that it spins almost on its side."), true),
        withPicture(
            choice(QStringLiteral("The picture shows the Moon passing between the Sun and the Earth. What is "
                                  "this called?"),
                   {"A solar eclipse", "A lunar eclipse", "A full moon", "A shooting star"}, 1),
            true),
    };
    return t;
}

// Writes "<name>.pdt" in out, then each picture as a BMP at the path PicturePath gives for the
// test's folder, name and key; a key counts questions from 1, in the order the list holds them.
bool writeTest(const QDir &out, const QString &name, const TestFile &test,
               const QList<std::pair<int, QImage>> &pictures)
{
    const QString path = out.filePath(name + QStringLiteral(".pdt"));
    const TestWriteResult w = WriteTestFile(test, path);
    // Returns false on the first failure; pictures already saved, or the test file itself, are
    // left on disk.
    if (w.status != WriteStatus::Ok) {
        std::fprintf(stderr, "%s: cannot write the test\n", qPrintable(path));
        return false;
    }
    for (const auto &[k, image] : pictures) {
        const QString picture = PicturePath(TestFolder(path), name, k);
        if (!image.save(picture, "BMP")) {
            std::fprintf(stderr, "%s: cannot write the picture\n", qPrintable(picture));
            return false;
        }
    }
    // The message counts the pictures passed in, not the questions marked as having one.
    std::printf("wrote %s (%d questions, %d pictures)\n", qPrintable(path), test.questionCount(),
                static_cast<int>(pictures.size()));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // The application object must exist before the QFont and QPainter text calls the drawings
    // make; the usage line runs it on the offscreen platform, so no display is needed.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sample_tests OUTPUT_FOLDER\n");
        // Exit codes: 2 for wrong usage, 1 if either test fails to write, 0 when both are written.
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // Creates the folder and any missing parents; its result is not checked, so a folder that
    // cannot be made shows up as a write error later.
    QDir().mkpath(out.path());
    bool ok =
        writeTest(out, QStringLiteral("Question Types"), questionTypes(), {{5, triangle()}, {6, hexagon()}});
    // writeTest is called before `&& ok`, so the second test is still written after the first
    // fails, and ok stays false.
    ok = writeTest(out, QStringLiteral("The Solar System"), solarSystem(), {{26, eclipse()}}) && ok;
    return ok ? 0 : 1;
}
