// OrientationButton: a push button whose face can be turned by a quarter turn.
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>

#include "forms/orientationbutton.h"
#include "support/testsupport.h"

// Compares painted faces instead of inspecting the paint code. A button is grabbed as an image and
// compared with a plain QPushButton or with a rotated image of a horizontal OrientationButton.
// Plain faces must match exactly, whereas turned ones may differ in a small share of pixels. Each
// turned comparison is paired with one against a wrong turn, so a symmetric face could not pass by
// chance.
class TestOrientationButton : public QObject
{
    Q_OBJECT

private slots:
    void startsHorizontalLikeAPlainButton();
    void verticalSwapsTheSizeHint();
    void verticalFaceIsTheHorizontalFaceTurned();
    void mirroredFacesAreTurnedTheOtherWay();
    void otherOrientationValuesDrawUntransformed();
};

// Polishing applies the style and font before the grab. One fixed format without alpha lets the
// images be compared directly.
static QImage face(QWidget &w)
{
    w.ensurePolished();
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Share of pixels that differ clearly. A turned face is painted anew, not copied,
// so gradients and anti-aliased glyph edges may round a shade differently.
static double clearlyDifferent(const QImage &a, const QImage &b)
{
    // Images of different size count as entirely different. This also keeps the loop from reading
    // pixels outside the second image.
    if (a.size() != b.size())
        return 1.0;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // The largest of the three channel differences decides. A red value of 200 against 150
            // differs by 50 and is tolerated, while 200 against 120 differs by 80 and counts.
            const int d = qMax(qAbs(qRed(p) - qRed(q)), qMax(qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q))));
            if (d > 64)
                ++count;
        }
    }
    return double(count) / (a.width() * a.height());
}

// These are macros because QVERIFY returns from the function it stands in. In a helper function it
// would end only the helper, and the failure would point there. For a 156 by 31 face of 4836
// pixels, up to 96 may differ clearly.
#define COMPARE_FACES(actual, expected) QVERIFY(clearlyDifferent(actual, expected) < 0.02)
#define DIFFERENT_FACES(actual, other) QVERIFY(clearlyDifferent(actual, other) > 0.02)

// All three constructors must give a horizontal, unmirrored button. In that state it must look and
// measure exactly like a QPushButton.
void TestOrientationButton::startsHorizontalLikeAPlainButton()
{
    OrientationButton a(nullptr);
    OrientationButton b(QStringLiteral("Main"));
    OrientationButton c(QIcon(), QStringLiteral("Main"));
    for (OrientationButton *button : {&a, &b, &c}) {
        QCOMPARE(button->orientation(), Qt::Horizontal);
        QVERIFY(!button->mirrored());
    }
    QPushButton plain(QStringLiteral("Main"));
    QCOMPARE(b.sizeHint(), plain.sizeHint());
    QCOMPARE(b.sizePolicy(), plain.sizePolicy());
    // Both buttons need the same size, since the images are compared pixel by pixel without
    // tolerance.
    b.resize(120, 30);
    plain.resize(120, 30);
    QCOMPARE(face(b), face(plain));
    // The button keeps the push button's signals.
    QSignalSpy clicked(&b, &QPushButton::clicked);
    b.click();
    QCOMPARE(clicked.count(), 1);
}

// Turning the button swaps width and height in the hint and also swaps the two size policies, so a
// layout treats the long side alike in both orientations. Turning it back must restore everything.
void TestOrientationButton::verticalSwapsTheSizeHint()
{
    OrientationButton button(QStringLiteral("Other"));
    const QSize horizontal = button.sizeHint();
    button.setOrientation(Qt::Vertical);
    QCOMPARE(button.sizeHint(), horizontal.transposed());
    QCOMPARE(button.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(button.sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
    button.setOrientation(Qt::Horizontal);
    QCOMPARE(button.sizeHint(), horizontal);
    QCOMPARE(button.sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    QCOMPARE(button.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
}

// An icon that looks different under every quarter turn.
static QIcon arrowIcon()
{
    QPixmap pixmap(16, 16);
    // A new pixmap has undefined contents, so it is filled before drawing.
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    // The red bar runs along the top and the shorter-sided blue one down the left, covering their
    // shared corner. Different colours and lengths make each turn distinguishable.
    p.fillRect(0, 0, 10, 4, Qt::red);
    p.fillRect(0, 0, 4, 14, Qt::blue);
    return QIcon(pixmap);
}

// A pair of buttons whose faces are exact under a quarter turn (frame and icon;
// text glyphs are rasterised anew when turned and may shift by a pixel).
static void makePair(OrientationButton &horizontal, OrientationButton &vertical)
{
    for (OrientationButton *b : {&horizontal, &vertical})
        b->setIcon(arrowIcon());
    // The sizes are each other's transpose, so a quarter turn of one image has exactly the size of
    // the other.
    horizontal.resize(156, 31);
    vertical.resize(31, 156);
    vertical.setOrientation(Qt::Vertical);
}

void TestOrientationButton::verticalFaceIsTheHorizontalFaceTurned()
{
    // The checked state is drawn differently by the style, so both states are turned and compared.
    for (bool checked : {false, true}) {
        OrientationButton horizontal, vertical;
        makePair(horizontal, vertical);
        for (OrientationButton *b : {&horizontal, &vertical}) {
            b->setCheckable(true);
            b->setChecked(checked);
        }
        const QImage plain = face(horizontal);
        // In Qt a positive angle turns clockwise on screen, so -90 means the vertical face is
        // turned counterclockwise. The wrong turn below has the same size, so only the content can
        // tell them apart.
        COMPARE_FACES(face(vertical), plain.transformed(QTransform().rotate(-90)));
        DIFFERENT_FACES(face(vertical), plain.transformed(QTransform().rotate(90)));
    }
}

// Mirroring adds a half turn to the normal position: the vertical face goes from -90 to 90
// degrees, and the horizontal one from 0 to 180.
void TestOrientationButton::mirroredFacesAreTurnedTheOtherWay()
{
    OrientationButton horizontal, vertical;
    makePair(horizontal, vertical);
    const QImage plain = face(horizontal);
    vertical.setMirrored(true);
    QVERIFY(vertical.mirrored());
    COMPARE_FACES(face(vertical), plain.transformed(QTransform().rotate(90)));
    DIFFERENT_FACES(face(vertical), plain.transformed(QTransform().rotate(-90)));

    horizontal.setMirrored(true);
    COMPARE_FACES(face(horizontal), plain.transformed(QTransform().rotate(180)));
    DIFFERENT_FACES(face(horizontal), plain);
}

// Qt::Horizontal is 1 and Qt::Vertical is 2, so 3 is neither. Such a value is stored as given, but
// hint and face are those of a horizontal button.
void TestOrientationButton::otherOrientationValuesDrawUntransformed()
{
    OrientationButton button(QStringLiteral("Main"));
    button.resize(156, 31);
    const QImage plain = face(button);
    const QSize hint = button.sizeHint();
    // Going through vertical first swaps the policies. The value 3 then leaves them swapped, which
    // shows that only a change between the two real orientations touches them.
    button.setOrientation(Qt::Vertical);
    const QSizePolicy policy = button.sizePolicy();
    button.setOrientation(static_cast<Qt::Orientation>(3));
    QCOMPARE(int(button.orientation()), 3);
    QCOMPARE(button.sizePolicy(), policy);
    QCOMPARE(button.sizeHint(), hint);
    QCOMPARE(face(button), plain);
}

VEK_TEST_MAIN(TestOrientationButton)
#include "tst_orientationbutton.moc"
