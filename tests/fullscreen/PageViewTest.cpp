// The window as a web page shows it (Form::showAsPage), on a screen of
// 1920 x 1080 standing for a large browser page: the client area at its own
// size, centred, pixel for pixel as the window shows it; scaled down
// uniformly where the page is smaller; and kept there by F11 and Esc.

#include "tests/support/StateTable.h"
#include "tests/support/WindowFixture.h"

#include "toolkit/PushButton.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsView>
#include <QTest>

namespace {

// The window's client area, which the page shows.
constexpr QSize ClientSize(903, 615);

class PageViewTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        form->showAsPage();
        QApplication::processEvents();
    }

    QGraphicsView* view() const { return form->fullScreenView(); }

    // The page's pixels where the client area shows, at ratio 1.
    QImage clientOnPage() const
    {
        const QImage page = view()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return page.copy(QRect(view()->mapFromScene(QPointF(0, 0)), ClientSize));
    }

    static QImage golden(const char* name)
    {
        QImage image(QStringLiteral(PN_GOLDEN_DIR "/%1.png").arg(QLatin1StringView(name)));
        return image.convertToFormat(QImage::Format_RGB32);
    }

    // Whether the page shows the golden picture; where not, how many pixels
    // differ and where, and the page's picture in the build tree.
    testing::AssertionResult showsGolden(const char* name) const
    {
        const QImage actual = clientOnPage();
        const QImage wanted = golden(name);
        if (actual == wanted)
            return testing::AssertionSuccess();
        QRect area;
        int count = 0;
        for (int y = 0; y < std::min(actual.height(), wanted.height()); ++y) {
            for (int x = 0; x < std::min(actual.width(), wanted.width()); ++x) {
                if (actual.pixel(x, y) != wanted.pixel(x, y)) {
                    area |= QRect(x, y, 1, 1);
                    ++count;
                }
            }
        }
        const QString path = QStringLiteral(PN_GOLDEN_MISMATCH_DIR "/page_%1.actual.png").arg(QLatin1StringView(name));
        QDir().mkpath(QStringLiteral(PN_GOLDEN_MISMATCH_DIR));
        actual.save(path);
        return testing::AssertionFailure() << "the page differs from the golden picture " << name << " in " << count
                                           << " pixels within (" << area.x() << ", " << area.y() << ") "
                                           << area.width() << " x " << area.height() << "; " << path.toStdString();
    }
};

TEST_F(PageViewTest, ShowsTheClientAreaAtItsSizeCentredAsTheWindowShowsIt)
{
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(form->geometry(), QRect(0, 0, 1920, 1080));
    EXPECT_DOUBLE_EQ(view()->transform().m11(), 1.0);
    EXPECT_EQ(view()->mapFromScene(QPointF(0, 0)), QPoint((1920 - 903) / 2, (1080 - 615) / 2));
    EXPECT_TRUE(showsGolden("start"));

    // A click on START where the button shows on the page; the formed junction
    // as the window shows it.
    const QPoint inClient = form->Button1->mapTo(form->client(), form->Button1->rect().center());
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, view()->mapFromScene(QPointF(inClient)));
    QTest::mouseMove(view()->viewport(), QPoint(1900, 1060));
    EXPECT_EQ(form->State.Started, 1);
    TickFormation(*form, 7);
    QApplication::processEvents();
    EXPECT_TRUE(showsGolden("formation_tick_7"));

    // F11 and Esc leave the page as it is.
    for (Qt::Key key : {Qt::Key_F11, Qt::Key_Escape}) {
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_FALSE(form->inFullScreenView());
        EXPECT_EQ(form->fullScreenView(), view());
        EXPECT_EQ(form->geometry(), QRect(0, 0, 1920, 1080));
    }
}

TEST_F(PageViewTest, ScalesTheClientAreaDownUniformlyToFitASmallerPage)
{
    // A small tablet's page of 1024 x 500 under the browser's bars: the
    // height decides.
    form->setGeometry(0, 0, 1024, 500);
    QApplication::processEvents();
    const qreal scale = 500.0 / ClientSize.height();
    EXPECT_DOUBLE_EQ(view()->transform().m11(), scale);
    EXPECT_DOUBLE_EQ(view()->transform().m22(), scale);
    const QPointF corner = view()->mapFromScene(QPointF(0, 0));
    EXPECT_NEAR(corner.x(), (1024 - ClientSize.width() * scale) / 2, 1.0);
    EXPECT_EQ(corner.y(), 0);
    EXPECT_EQ(corner.x(), std::floor(corner.x())) << "the client area's corner on a whole pixel";
}

} // namespace
