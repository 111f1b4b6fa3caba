/*
 * Shows one movie frame in a fixed-size window and saves it to a file or copies it to the
 * clipboard. LayOut computes the whole geometry by hand, once in the constructor and again in
 * FormShow when the captions are final. Saving runs from ButtonSaveClick, which asks for a name
 * and a type, to SaveAs, which settles the final path, asks about overwriting, writes the file and
 * reports a failure. Only the displayed picture is ever scaled; m_frame keeps its full size for
 * saving and copying.
 */
#include "mainwindow/dialogs/formscreenshot.h"

#include "language/applylanguage.h"
#include "language/fileproblem.h"
#include "language/langstr.h"
#include "platform/core/inifile.h"
#include "platform/frameshotfiles.h"
#include "platform/helptopic.h"
#include "platform/services.h"
#include "platform/windowcontrol.h"
#include "playback/windowplaces.h"
#include "settings/tappinfo.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace {

constexpr int MinimumWidth = 400;
constexpr int MinimumButtonWidth = 75;
constexpr int MinimumBevelWidth = 66;
constexpr int ButtonSpacing = 8;
// The position in this array is the type number used by NameForType and SaveAs: 0 for JPEG, 1 for
// BMP. Reordering the entries would swap the formats.
const char* const Filters[] = {"JPEG File (*.jpg)", "BMP File (*.bmp)"};

} // namespace

TFormScreenShot::TFormScreenShot(const QImage& frame, const QString& moviePath, const QString& languageFile,
                                 QWidget* parent, TAppInfo* appInfo)
    : TavimorDialog("FormScreenShot", FormCode::FrameShot, parent, appInfo), m_frame(frame),
      m_moviePath(moviePath), m_languageFile(languageFile)
{
    setWindowTitle(QStringLiteral("Klatka filmu"));
    SetHelpTopic(this, HelpTopic);
    Image = new QLabel(this);
    Image->setObjectName(QStringLiteral("Image"));

    ButtonSave = new QPushButton(QStringLiteral("Zapisz do pliku"), this);
    ButtonCopy = new QPushButton(QStringLiteral("Kopiuj do schowka"), this);
    ButtonClose = new QPushButton(QStringLiteral("Zamknij"), this);
    for (auto [button, name] : {std::pair{ButtonSave, "ButtonSave"}, std::pair{ButtonCopy, "ButtonCopy"},
                                std::pair{ButtonClose, "ButtonClose"}})
        button->setObjectName(QLatin1String(name));
    ButtonSave->setDefault(true);
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    LabelRes = new QLabel(Bevel1);
    LabelRes->setObjectName(QStringLiteral("LabelRes"));
    LabelRes->setTextFormat(Qt::PlainText);
    LabelRes->setAlignment(Qt::AlignCenter);
    // This is the size of the frame itself, not of the picture as shown, which may be smaller.
    LabelRes->setText(QStringLiteral("%1x%2").arg(frame.width()).arg(frame.height()));

    connect(ButtonSave, &QPushButton::clicked, this, &TFormScreenShot::ButtonSaveClick);
    connect(ButtonCopy, &QPushButton::clicked, this, &TFormScreenShot::ButtonCopyClick);
    connect(ButtonClose, &QPushButton::clicked, this, &QDialog::reject);
    // Has to come last, as LayOut measures the buttons and the text of the size label.
    LayOut();
}

void TFormScreenShot::LayOut()
{
    // The picture is shown whole, made smaller where the screen leaves less room (the
    // frame saved and copied keeps its size).
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The available area is taken from the primary screen when there is one; otherwise the value
    // from CurrentDesktop stands.
    DesktopArea desktop = CurrentDesktop(this);
    if (screen)
        desktop.available = screen->availableGeometry();
    const QRect area = InnerArea(desktop);
    QSize shown = m_frame.size();
    if (area.isValid()) {
        // The button row and its margins are taken off the height first. An area of 1280x1000
        // leaves 1280x955, so a 1920x1080 frame is shown as 1280x720. The lower bound of 1 keeps
        // the room positive on a very small area.
        const QSize room(std::max(1, area.width()), std::max(1, area.height() - ButtonHeight - 20));
        // Scaling happens only when the frame is too large, so a small frame is not enlarged.
        if (shown.width() > room.width() || shown.height() > room.height())
            shown.scale(room, Qt::KeepAspectRatio);
    }
    // The picture is rebuilt only on the first pass or when its size changes, so the second pass
    // from FormShow normally skips the costly smooth scaling.
    if (Image->pixmap().isNull() || Image->size() != shown) {
        Image->setGeometry(0, 0, shown.width(), shown.height());
        Image->setPixmap(QPixmap::fromImage(
            shown == m_frame.size() ? m_frame : m_frame.scaled(shown, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }

    // The buttons take the width of their captions (translated ones too), the size label
    // lies to their right; the window grows beyond the picture and its minimum rather
    // than let the label cover a button.
    const int top = shown.height() + 10;
    int left = ButtonSpacing;
    for (QPushButton* button : {ButtonSave, ButtonCopy, ButtonClose}) {
        const int width = std::max(MinimumButtonWidth, button->sizeHint().width());
        button->setGeometry(left, top, width, ButtonHeight);
        left += width + ButtonSpacing;
    }
    const int bevelWidth = std::max(MinimumBevelWidth, LabelRes->fontMetrics().horizontalAdvance(LabelRes->text()) + 16);
    // With captions 90, 120 and 60 wide, the buttons take 90, 120 and 75, and left ends at 317. A
    // label 66 wide then needs 317 + 2 + 66 + 8 = 393, so the minimum of 400 wins unless the
    // picture is wider.
    const int width = std::max({MinimumWidth, shown.width(), left + 2 + bevelWidth + ButtonSpacing});
    // The 20 is the gap of 10 above the buttons and 10 below them. It must match the amount taken
    // off the room above, or the window could outgrow the area.
    const int height = shown.height() + ButtonHeight + 20;
    Bevel1->setGeometry(width - bevelWidth - ButtonSpacing, top, bevelWidth, ButtonHeight);
    LabelRes->setGeometry(0, 0, bevelWidth, ButtonHeight);
    setFixedSize(width, height);
    if (area.isValid())
        move(area.center() - QPoint(width / 2, height / 2));
}

void TFormScreenShot::FormShow()
{
    // The captions are translated by now.
    LayOut();
}

void TFormScreenShot::ShowButtons(bool show)
{
    // Only the buttons are switched; the size label stays and the window is not laid out again.
    for (QPushButton* button : {ButtonSave, ButtonCopy, ButtonClose})
        button->setVisible(show);
}

QString TFormScreenShot::ProposedName() const
{
    // Without a movie the name has no folder.
    if (m_moviePath.isEmpty())
        return QStringLiteral("frame.jpg");
    const QFileInfo movie(m_moviePath);
    // completeBaseName drops only the last extension, so "film.cd1.avi" gives "film.cd1.jpg".
    return movie.dir().filePath(movie.completeBaseName() + QStringLiteral(".jpg"));
}

QString TFormScreenShot::NameForType(const QString& chosen, int type)
{
    const QFileInfo file(chosen);
    const QString extension = type == 0 ? QStringLiteral(".jpg") : QStringLiteral(".bmp");
    // The last extension is replaced whatever it is: with type 1, "shot.png" becomes "shot.bmp". A
    // name without one, such as "shot", just gets the new extension added.
    const QString base = file.suffix().isEmpty() ? file.fileName() : file.completeBaseName();
    return file.dir().filePath(base + extension);
}

bool TFormScreenShot::SaveAs(const QString& chosen, int type)
{
    // The extension is settled first, so that the overwrite question concerns the file really
    // written.
    const QString path = NameForType(chosen, type);
    TAppInfo* app = appInfo();
    // Only Yes goes on; No and Cancel both end here. Without a TAppInfo nobody can be asked, so an
    // existing file is left as it is.
    if (QFileInfo::exists(path)
        && (!app
            || app->MessageBox(LangStr[LangId::FileExists], LangStr[LangId::CaptionQuestion],
                               MsgBox::YesNoCancel | MsgBox::IconQuestion)
                   != MsgBox::IdYes))
        return false;
    // Override cursors are stacked, so each set needs its restore; no return may be placed between
    // the two.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    const bool saved = SaveFrameShot(m_frame, path, type == 0 ? FrameShotFormat::Jpeg : FrameShotFormat::Bmp, &error);
    QApplication::restoreOverrideCursor();
    if (!saved && app) {
        const QString text = ReadLangString(LanguageFileTexts(m_languageFile), QStringLiteral("FormScreenShot"),
                                            QStringLiteral("FrameShotNotSaved"));
        // The separators are a backslash followed by the letter n, not line feed characters.
        app->MessageBox(text + QStringLiteral("\\n") + path + QStringLiteral("\\n")
                            + WriteCauseText(error, m_languageFile),
                        LangStr[LangId::CaptionError], MsgBox::IconError);
    }
    return saved;
}

void TFormScreenShot::ButtonSaveClick()
{
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("SaveImage"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite); // asked after the type is known
    dialog.setNameFilters({QLatin1String(Filters[0]), QLatin1String(Filters[1])});
    const QString proposed = ProposedName();
    // absolutePath resolves the bare "frame.jpg" to the current folder when there is no movie.
    dialog.setDirectory(QFileInfo(proposed).absolutePath());
    dialog.selectFile(QFileInfo(proposed).fileName());
    // Above the program and back among the windows, so that the save dialog comes to the
    // front; afterwards the window stays above the others until it is closed.
    Platform().windows->setTopmost(this, true);
    Platform().windows->setTopmost(this, false);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        // The type comes from the selected filter, not from the typed extension: "shot.bmp" under
        // the JPEG filter is saved as "shot.jpg".
        const int type = dialog.selectedNameFilter() == QLatin1String(Filters[1]) ? 1 : 0;
        // The result is not needed here, since SaveAs itself asks and reports.
        SaveAs(dialog.selectedFiles().constFirst(), type);
    }
    // Runs after a cancelled dialog as well as after a save.
    Platform().windows->setTopmost(this, true);
}

void TFormScreenShot::ButtonCopyClick()
{
    CopyFrameShotToClipboard(m_frame);
    // The beep is the only sign to the user that the copy was made.
    QApplication::beep();
}
