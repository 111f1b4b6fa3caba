// The frame-shot window: its size, the proposed name, the file types and the overwrite
// question.
#include "mainwindow/dialogs/formscreenshot.h"
#include "settings/tappinfo.h"
#include "support/fakeplatform.h"
#include "support/modalanswer.h"
#include "support/tempdir.h"

#include <QFileDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The content is one flat colour, since the tests compare sizes and file bytes, not the picture
// itself.
QImage Picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return image;
}

TEST(FrameShotWindow, IsSizedToThePictureAndShowsItsSize)
{
    TAppInfo app;
    // A narrow picture gets the minimum width, or what the buttons and the size need.
    const std::tuple<int, int, int, int> cases[] = {{720, 576, 720, 720}, {160, 120, 400, 480}};
    // The 720 wide picture must give a window of exactly 720, while the 160 wide one may come out
    // anywhere from 400 to 480, as the text widths depend on the font.
    for (const auto& [w, h, least, most] : cases) {
        TFormScreenShot window(Picture(w, h), QStringLiteral("/m/film.avi"), QString(), nullptr, &app);
        EXPECT_GE(window.width(), least);
        EXPECT_LE(window.width(), most);
        // The height is the picture's plus the button row and 20 pixels, and no minimum applies: a
        // picture 120 high gives 120 + ButtonHeight + 20.
        EXPECT_EQ(window.height(), h + TFormScreenShot::ButtonHeight + 20);
        EXPECT_EQ(window.LabelRes->text(), QStringLiteral("%1x%2").arg(w).arg(h));
    }
}

// A picture larger than the screen is shown whole and smaller, the window and its buttons
// on the screen; what is saved and copied keeps the picture's size.
TEST(FrameShotWindow, APictureLargerThanTheScreenIsShownWithinIt)
{
    TAppInfo app;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Three times the width and twice the height make the width the tighter limit. On a 1920x1080
    // area the picture is 5760x2160, so it has to shrink to a third or less.
    const QSize picture(screen.width() * 3, screen.height() * 2);
    TFormScreenShot window(Picture(picture.width(), picture.height()), QString(), QString(), nullptr, &app);
    window.show();
    EXPECT_TRUE(screen.contains(window.geometry())) << testing::PrintToString(window.geometry());
    for (QPushButton* button : {window.ButtonSave, window.ButtonCopy, window.ButtonClose})
        EXPECT_TRUE(window.rect().contains(button->geometry())) << button->objectName().toStdString();
    const QSize shown = window.Image->pixmap().size();
    EXPECT_LT(shown.width(), picture.width());
    // The proportions must survive the scaling; the tolerance takes up the rounding of both sides
    // to whole pixels.
    EXPECT_NEAR(double(shown.width()) / shown.height(), double(picture.width()) / picture.height(), 0.01);
    // Scaling touches the shown pixmap alone: frame() and the size label still give the full size.
    EXPECT_EQ(window.frame().size(), picture);
    EXPECT_EQ(window.LabelRes->text(), QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height()));
    window.reject();
}

TEST(FrameShotWindow, TheSizeLabelCoversNoButtonWhateverTheCaptions)
{
    TAppInfo app;
    // The program's captions, and long ones as a translation may give them.
    const QString longCaption = QStringLiteral("A rather long translated caption");
    for (const bool translated : {false, true}) {
        // The widths lie below, at and above the 400 pixel minimum, so the row of buttons is tried
        // both where the minimum rules and where the picture does.
        for (const int pictureWidth : {160, 400, 720}) {
            TFormScreenShot window(Picture(pictureWidth, 50), QString(), QString(), nullptr, &app);
            if (translated) {
                for (QPushButton* button : {window.ButtonSave, window.ButtonCopy, window.ButtonClose})
                    button->setText(longCaption);
            }
            window.show(); // lays the window out for the captions it has
            const QRect label = window.Bevel1->geometry();
            for (QPushButton* button : {window.ButtonSave, window.ButtonCopy, window.ButtonClose}) {
                EXPECT_FALSE(button->geometry().intersects(label)) << button->objectName().toStdString();
                // A button narrower than its size hint would cut its caption, so long captions
                // have to widen the window instead of squeezing the buttons.
                EXPECT_GE(button->width(), button->sizeHint().width());
            }
            EXPECT_LE(label.right(), window.width());
            EXPECT_GE(window.width(), std::max(400, pictureWidth));
            window.reject();
        }
    }
}

TEST(FrameShotWindow, SavingLiftsTheWindowAndKeepsItOnTopAfterwards)
{
    TAppInfo app;
    // The fake platform is in place before the window is built, so its log of topmost calls covers
    // the construction too.
    ScopedFakePlatform platform;
    TFormScreenShot window(Picture(16, 10), QString(), QString(), nullptr, &app);
    // The file dialog is turned down, so nothing is written, yet the window must still go back on
    // top.
    AnswerNextModal<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    window.ButtonSaveClick();
    // The middle call lets the file dialog come in front; the last one restores the topmost state
    // after it closes.
    const QStringList expected{"topmost FormScreenShot on", "topmost FormScreenShot off", "topmost FormScreenShot on"};
    EXPECT_EQ(platform.windows.calls, expected);
}

TEST(FrameShotWindow, ProposesTheMovieNameAndFollowsTheChosenType)
{
    TAppInfo app;
    TFormScreenShot window(Picture(8, 8), QStringLiteral("/Movies/film.avi"), QString(), nullptr, &app);
    EXPECT_EQ(window.ProposedName(), QStringLiteral("/Movies/film.jpg"));
    // Type 0 gives jpg and type 1 gives bmp. Only the last suffix is exchanged, so a.b.png becomes
    // a.b.jpg, and a name without a suffix gets one.
    const std::tuple<const char*, int, const char*> cases[] = {{"/d/shot.jpg", 1, "/d/shot.bmp"},
                                                               {"/d/shot", 0, "/d/shot.jpg"},
                                                               {"/d/a.b.png", 0, "/d/a.b.jpg"}};
    for (const auto& [chosen, type, expected] : cases)
        EXPECT_EQ(TFormScreenShot::NameForType(QLatin1String(chosen), type), QLatin1String(expected));
}

TEST(FrameShotWindow, AsksBeforeReplacingAndKeepsTheFileOnNo)
{
    TAppInfo app;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shot.bmp"));
    // The file must exist beforehand, or there would be nothing to ask about.
    ASSERT_TRUE(TestFiles::writeBytes(path, "old"));
    TFormScreenShot window(Picture(16, 10), QString(), QString(), nullptr, &app);

    AnswerNextModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::No)->click(); });
    // No makes SaveAs return false and leaves the old bytes as they were.
    EXPECT_FALSE(window.SaveAs(path, 1));
    EXPECT_EQ(TestFiles::readBytes(path), QByteArray("old"));

    // An answer serves one dialog, so the second question needs its own.
    AnswerNextModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    EXPECT_TRUE(window.SaveAs(path, 1));
    // The three old bytes are no image, so reading back 16x10 proves that the file was really
    // replaced.
    EXPECT_EQ(QImage(path).size(), QSize(16, 10));
}

TEST(FrameShotWindow, ReportsAFileThatCannotBeWritten)
{
    TAppInfo app;
    QTemporaryDir dir;
    TFormScreenShot window(Picture(16, 10), QString(), QString(), nullptr, &app);
    // Stays false if no message appears, so a silent failure is caught as well.
    bool reported = false;
    AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
        reported = box->text().contains(QStringLiteral("nowhere"));
        box->button(QMessageBox::Ok)->click();
    });
    // The folder "nowhere" is never created, which makes the write fail. SaveAs has to name the
    // path in its message and return false.
    EXPECT_FALSE(window.SaveAs(dir.filePath(QStringLiteral("nowhere/shot.jpg")), 0));
    EXPECT_TRUE(reported);
}

} // namespace
