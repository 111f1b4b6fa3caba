// The shared behaviour of the program's file dialogs.
#include "mainwindow/filedialogs.h"

#include "playback/windowplaces.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

namespace {

// Watches one dialog's showings.
class ShowingWatcher : public QObject {
public:
    ShowingWatcher(QFileDialog& dialog, FileDialogTypes types) : QObject(&dialog), m_types(std::move(types))
    {
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* dialog = static_cast<QFileDialog*>(watched);
            if (m_types)
                SetDialogTypes(*dialog, m_types());
            // The name field of the dialog Qt draws itself; a desktop's own dialog
            // selects its name by itself.
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->selectAll();
        }
        return false;
    }

private:
    FileDialogTypes m_types;
};

// The size a fitting gave the dialog last, while the user has not given it another.
constexpr char FittedSize[] = "tavimorFittedSize";

// The width a view wants for what it shows: its contents, its frame and room for a bar to
// scroll it up and down.
int viewWidth(const QAbstractItemView& view, int contents)
{
    return contents + 2 * view.frameWidth() + view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view);
}

// The width the columns of the detailed list want: each at least as wide as its title and
// the texts it shows (the names' column keeps its own width).
int fittedColumns(QTreeView& files)
{
    QHeaderView* header = files.header();
    const QAbstractItemView& view = files; // its widths of texts are protected in QTreeView
    int width = 0;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (header->isSectionHidden(column))
            continue;
        const int wanted =
            column == 0 ? header->sectionSize(column)
                        : std::max(header->sectionSizeHint(column), view.sizeHintForColumn(column));
        const bool stretched = header->stretchLastSection() && visual == header->count() - 1;
        if (!stretched && header->sectionSize(column) < wanted)
            header->resizeSection(column, wanted);
        width += stretched ? wanted : header->sectionSize(column);
    }
    return width;
}

// Widens the side panel and the columns of a dialog Qt draws to what they show and, with
// `grow`, the dialog to hold them, within the screen's area left to windows: to its right
// while it is being shown (it then places itself over its window), else on both sides.
void fitFileDialog(QFileDialog& dialog, bool grow, bool beingShown)
{
    auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!files)
        return; // a desktop's own dialog
    auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    if (splitter && (splitter->count() != 2 || splitter->widget(0) != places))
        splitter = nullptr;
    const int placesWanted = places ? viewWidth(*places, places->sizeHintForColumn(0)) : 0;
    const int placesWidth = splitter ? splitter->sizes().constFirst() : 0;
    const int lacking = std::max(0, viewWidth(*files, fittedColumns(*files)) - files->width())
                        + std::max(0, placesWanted - placesWidth);
    if (grow && lacking > 0) {
        const DesktopArea desktop = CurrentDesktop(&dialog);
        const QSize size = HeldSize(QSize(dialog.width() + lacking, dialog.height()), InnerArea(desktop));
        if (!beingShown) {
            // Centred as it was, within the area.
            const QRect area = InnerArea(desktop);
            const QRect inner = dialog.geometry();
            QRect grown = FittedToArea(
                QRect(inner.x() - (size.width() - inner.width()) / 2, inner.y(), size.width(), size.height()), area);
            if (area.isValid())
                grown.moveTo(std::clamp(grown.left(), area.left(), area.right() + 1 - grown.width()),
                             std::clamp(grown.top(), area.top(), area.bottom() + 1 - grown.height()));
            dialog.setGeometry(grown);
            dialog.setAttribute(Qt::WA_Moved, false); // it places itself over its window again
        } else {
            dialog.resize(size);
        }
    }
    if (splitter && placesWidth < placesWanted) {
        const int both = splitter->sizes().constFirst() + splitter->sizes().constLast();
        const int first = std::min(placesWanted, both / 2);
        if (first > placesWidth) // a side of no width would be a folded one
            splitter->setSizes({first, both - first});
    }
    if (grow)
        dialog.setProperty(FittedSize, dialog.size());
}

// Fits every file dialog Qt draws as it shows and as it reads a folder.
class FileDialogFitting : public QObject {
public:
    explicit FileDialogFitting(QObject& owner) : QObject(&owner) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || event->spontaneous()) // not when it comes back from an icon
            return false;
        auto* dialog = qobject_cast<QFileDialog*>(watched);
        if (!dialog)
            return false;
        // Before the dialog places itself over its window, as wide as it then is.
        fitFileDialog(*dialog, true, true);
        auto* folders = dialog->findChild<QFileSystemModel*>();
        m_followed.removeAll(nullptr); // of dialogs gone
        if (folders && !m_followed.contains(folders)) {
            m_followed << folders;
            connect(folders, &QFileSystemModel::directoryLoaded, this, [d = QPointer<QFileDialog>(dialog)] {
                // It grows while it has the size the last fitting gave it.
                if (d && d->isVisible())
                    fitFileDialog(*d, d->size() == d->property(FittedSize).toSize(), false);
            });
        }
        return false;
    }

private:
    QList<QPointer<QFileSystemModel>> m_followed;
};

} // namespace

void FitFileDialogsAsTheyShow(QObject& owner)
{
    new FileDialogFitting(owner);
}

void FollowLanguageAndTyping(QFileDialog& dialog, FileDialogTypes types)
{
    new ShowingWatcher(dialog, std::move(types));
}

void SetDialogTypes(QFileDialog& dialog, const QStringList& types)
{
    const QStringList current = dialog.nameFilters();
    if (current == types)
        return;
    const qsizetype chosen = current.indexOf(dialog.selectedNameFilter());
    dialog.setNameFilters(types);
    if (chosen >= 0 && chosen < types.size())
        dialog.selectNameFilter(types.at(chosen));
}

QStringList TypeExtensions(const QString& type)
{
    const qsizetype open = type.lastIndexOf(u'(');
    const qsizetype close = type.lastIndexOf(u')');
    QStringList extensions;
    if (open < 0 || close < open)
        return extensions;
    for (QStringView pattern : QStringView(type).sliced(open + 1, close - open - 1).tokenize(u' ', Qt::SkipEmptyParts))
        if (pattern.startsWith(QLatin1StringView("*.")) && pattern.size() > 2)
            extensions << pattern.sliced(2).toString();
    return extensions;
}

QString ChosenSaveFile(const QFileDialog& dialog)
{
    const QString chosen = dialog.selectedFiles().value(0);
    if (chosen.isEmpty())
        return chosen;
    QStringList known;
    for (const QString& type : dialog.nameFilters())
        known << TypeExtensions(type);
    const QString name = QFileInfo(chosen).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot >= 0 && known.contains(name.sliced(dot + 1), Qt::CaseInsensitive))
        return chosen;
    const QString own = TypeExtensions(dialog.selectedNameFilter()).value(0);
    if (own.isEmpty())
        return chosen;
    // A name typed with a dot at its end takes the extension behind that dot.
    return chosen.endsWith(u'.') ? chosen + own : chosen + u'.' + own;
}
