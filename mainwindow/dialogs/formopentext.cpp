// The subtitle-version chooser window.
#include "mainwindow/dialogs/formopentext.h"

#include "language/applylanguage.h"
#include "platform/helptopic.h"
#include "playback/windowplaces.h"
#include "settings/tappinfo.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// A one-line label that shortens a long path in its middle.
class PathLabel : public QLabel {
public:
    using QLabel::QLabel;
    // Lets a layout squeeze the label to any width. QLabel would ask for the full text width, so a
    // long path would force the whole window wide; the height stays so that the line is not
    // clipped.
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

protected:
    // Shortens at paint time, so the cut follows each resize while text() keeps the full path.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRect r = contentsRect();
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, fontMetrics().elidedText(text(), Qt::ElideMiddle, r.width()));
    }
};

// Column 0 of each row carries its file's full path under this role. Rows are ordered by level and
// Found by discovery, so a row number is no index into Found.
constexpr int PathRole = Qt::UserRole;

} // namespace

TFormOpenText::TFormOpenText(QWidget* owner)
    : TavimorDialog("FormOpenText", FormCode::VersionChooser, owner)
{
    setWindowTitle(QStringLiteral("Wybierz wersję napisów"));
    SetHelpTopic(this, HelpTopic);
    setMinimumSize(230, 246);
    setSizeGripEnabled(true); // a sizeable border

    TBXLabelDir = new PathLabel(this);
    TBXLabelDir->setObjectName(QStringLiteral("TBXLabelDir"));

    ListViewFiles = new QTreeWidget(this);
    ListViewFiles->setObjectName(QStringLiteral("ListViewFiles"));
    ListViewFiles->setColumnCount(3);
    ListViewFiles->setHeaderLabels({QStringLiteral("Katalog"), QStringLiteral("Nazwa pliku"), QStringLiteral("Rozmiar")});
    ListViewFiles->setRootIsDecorated(false);
    ListViewFiles->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewFiles->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Sorting stays off and the header ignores clicks, because the row order carries meaning:
    // FillFileList groups by level and preselects row 0.
    ListViewFiles->setSortingEnabled(false);
    QHeaderView* header = ListViewFiles->header();
    header->setSectionsClickable(false);
    // The name column takes the spare width; a stretching last section would widen the fixed size
    // column instead.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Interactive);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    header->setSectionResizeMode(2, QHeaderView::Fixed);
    header->resizeSection(0, 170);
    header->resizeSection(2, 56);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button1->setProperty("tag", 1);
    Button2 = new QPushButton(QStringLiteral("Anuluj"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setProperty("tag", 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TBXLabelDir);
    layout->addWidget(ListViewFiles, 1);
    layout->addLayout(buttons);

    connect(Button1, &QPushButton::clicked, this, &TFormOpenText::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormOpenText::Button2Click);
    connect(ListViewFiles, &QTreeWidget::itemDoubleClicked, this, &TFormOpenText::ListViewFilesDblClick);
    connect(ListViewFiles, &QTreeWidget::currentItemChanged, this, &TFormOpenText::ListViewFilesChange);
}

// Runs the inherited search into Found, turns Found into rows, then decides from the row count
// whether to ask. The returned path is read from a row, so a candidate without a row cannot be the
// result.
QString TFormOpenText::FillFileList(const QString& path, bool allowChoice, bool looseSearch,
                                    const QString& subtitlesFolder)
{
    // Without a slash lastIndexOf gives -1, so left(0) leaves the label empty; "a/b/film.avi"
    // gives "a/b/".
    const qsizetype slash = path.lastIndexOf(u'/');
    TBXLabelDir->setText(path.left(slash + 1));
    Found.clear();
    // Reset before any return, so that a result found without asking, or a Cancel, does not report
    // the choice of an earlier call.
    UserChose = false;
    AllowChoice = allowChoice;
    FindSubtitleFiles(path, subtitlesFolder, looseSearch);

    ListViewFiles->clear();
    // One pass per level keeps the discovery order within a level: levels 2, 0, 1, 0 give the
    // candidates 1, 3, 2, 0. A candidate with any other level character gets no row.
    for (const QChar level : {u'0', u'1', u'2', u'3'}) {
        for (qsizetype i = 0; i < Found.count(); ++i) {
            if (Found.FoundSubtitleLevels[i] != level)
                continue;
            const QString file = Found.path(i);
            // Constructing the item with the tree as parent appends it and hands it to the tree,
            // whose clear() deletes it on the next call.
            auto* row = new QTreeWidgetItem(
                ListViewFiles, {Found.FoundSubtitleDirs[i], Found.FoundSubtitleNames[i],
                                TAppInfo::FormatSize(double(TAppInfo::FileSize(file)), false)});
            row->setData(0, PathRole, file);
        }
    }
    const int rows = ListViewFiles->topLevelItemCount();
    if (rows > 0) {
        // Making the row current fires ListViewFilesChange, which replaces the folder in the label
        // with this row's full path.
        ListViewFiles->setCurrentItem(ListViewFiles->topLevelItem(0));
        ListViewFiles->setFocus();
    }

    if (rows > 1 && allowChoice) {
        // The callback is optional, and calling an empty std::function would throw.
        if (PauseMovie)
            PauseMovie();
        if (exec() != QDialog::Accepted)
            return {};
        // Read from the row and not from Found, since FormClose empties Found while the rows stay.
        const QTreeWidgetItem* chosen = ListViewFiles->currentItem();
        UserChose = chosen != nullptr;
        return chosen ? chosen->data(0, PathRole).toString() : QString();
    }
    // A single row is returned even when allowChoice is false, and UserChose stays false. Several
    // rows without allowChoice fall through to the empty result: the caller gets no guess.
    if (rows == 1)
        return ListViewFiles->topLevelItem(0)->data(0, PathRole).toString();
    return {};
}

void TFormOpenText::FormShow()
{
    // Without settings there is no kept size, and the window opens as the layout made it.
    if (!AppInfo)
        return;
    // The kept size, no larger than the screen, centred on it.
    DesktopArea desktop = CurrentDesktop(this);
    const QScreen* shown = screen();
    // The window's own screen replaces the area CurrentDesktop reported, so that size limit and
    // centring refer to the same screen. With no screen the reported area stays and centring is
    // skipped.
    if (shown)
        desktop.available = shown->availableGeometry();
    ResizeToKeptSize(*this, QSize(AppInfo->SubtitlesVersionWindowWidth, AppInfo->SubtitlesVersionWindowHeight),
                     desktop);
    if (shown) {
        // Taken after the resize, because the centred corner depends on the final size.
        QRect frame = geometry();
        frame.moveCenter(InnerArea(desktop).center());
        move(frame.topLeft());
    }
}

void TFormOpenText::FormClose()
{
    Found.clear();
}

// OK is the one place that keeps the window size, for the next FormShow; it must be stored here
// because Cancel leaves the old one.
void TFormOpenText::Button1Click()
{
    if (AppInfo) {
        AppInfo->SubtitlesVersionWindowWidth = width();
        AppInfo->SubtitlesVersionWindowHeight = height();
    }
    accept();
}

// Makes exec() in FillFileList return something other than Accepted, so the result there is empty.
void TFormOpenText::Button2Click()
{
    reject();
}

// Goes through the OK handler rather than straight to accept(), so that the size is kept here too.
void TFormOpenText::ListViewFilesDblClick()
{
    Button1Click();
}

// Follows both user and program changes of the current row; with no current row, as in an emptied
// list, the label shows "N/A".
void TFormOpenText::ListViewFilesChange()
{
    const QTreeWidgetItem* row = ListViewFiles->currentItem();
    TBXLabelDir->setText(row ? row->data(0, PathRole).toString() : QStringLiteral("N/A"));
}
