// The shared behaviour of the program's file dialogs.
#include "mainwindow/filedialogs.h"

#include "playback/windowplaces.h"

#include <QApplication>
#include <QElapsedTimer>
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
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <utility>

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

// When a dialog is fitted: as it is being shown (it then places itself over its window),
// once the window manager has framed it, or as what it shows changes.
enum class Fitting { Showing, Framed, Contents };

// Widens the side panel and the columns of a dialog Qt draws to what they show and the
// dialog to hold them, to its right, never narrower. Grown, and once it is framed, its
// frame is held within the screen's area left to windows (Qt centres a dialog over its
// window as if it had no frame, so a dialog wider than its window at the screen's edge
// stands a frame's width beyond it).
void fitFileDialog(QFileDialog& dialog, Fitting when)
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
    if (lacking > 0 || when == Fitting::Framed) {
        const QRect area = InnerArea(CurrentDesktop(&dialog));
        QRect placed(dialog.geometry().topLeft(), HeldSize(dialog.size() + QSize(lacking, 0), area));
        if (when == Fitting::Showing) {
            dialog.resize(placed.size());
        } else {
            if (area.isValid())
                placed.moveLeft(std::clamp(placed.left(), area.left(), std::max(area.left(), area.right() + 1 - placed.width())));
            if (placed != dialog.geometry())
                dialog.setGeometry(placed);
            dialog.setAttribute(Qt::WA_Moved, false); // it places itself over its window again
        }
    }
    if (splitter && placesWidth < placesWanted) {
        const int both = splitter->sizes().constFirst() + splitter->sizes().constLast();
        const int first = std::min(placesWanted, both / 2);
        if (first > placesWidth) // a side of no width would be a folded one
            splitter->setSizes({first, both - first});
    }
}

// Fits every file dialog Qt draws as it shows, once the window manager has framed it, as it
// reads a folder and as the texts of its files come (Qt learns their sizes and types after
// their names, on a thread of its own).
class FileDialogFitting : public QObject {
public:
    explicit FileDialogFitting(QObject& owner) : QObject(&owner)
    {
        m_later.setSingleShot(true);
        connect(&m_later, &QTimer::timeout, this, [this] {
            for (const QPointer<QFileDialog>& dialog : std::exchange(m_waiting, {}))
                if (dialog && dialog->isVisible())
                    fitFileDialog(*dialog, Fitting::Contents);
        });
        // A window manager that frames a dialog where it stands sends no move for it.
        m_framing.setInterval(FramingCheckMs);
        connect(&m_framing, &QTimer::timeout, this, [this] {
            // Given up after a while: a desktop without frames.
            m_unframed.removeIf([](const Unframed& shown) {
                return !shown.dialog || !shown.dialog->isVisible() || shown.since.hasExpired(FramingWaitMs);
            });
            for (const Unframed& shown : QList<Unframed>(m_unframed))
                fitIfFramed(*shown.dialog);
            if (m_unframed.isEmpty())
                m_framing.stop();
        });
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool showing = event->type() == QEvent::Show && !event->spontaneous(); // not back from an icon
        const bool moved = event->type() == QEvent::Move && event->spontaneous();
        if (!showing && !moved)
            return false;
        auto* dialog = qobject_cast<QFileDialog*>(watched);
        if (!dialog)
            return false;
        if (moved) {
            // Most window managers move a dialog as they frame it.
            fitIfFramed(*dialog);
            return false;
        }
        // Before the dialog places itself over its window, as wide as it then is.
        fitFileDialog(*dialog, Fitting::Showing);
        m_unframed.removeIf([dialog](const Unframed& shown) { return shown.dialog == dialog; });
        Unframed shown{dialog, {}};
        shown.since.start();
        m_unframed << shown;
        m_framing.start();
        auto* folders = dialog->findChild<QFileSystemModel*>();
        m_followed.removeAll(nullptr); // of dialogs gone
        if (folders && !m_followed.contains(folders)) {
            m_followed << folders;
            const auto fitLater = [this, d = QPointer<QFileDialog>(dialog)] {
                if (!m_waiting.contains(d))
                    m_waiting << d;
                m_later.start(0); // once for all that comes at a time
            };
            connect(folders, &QFileSystemModel::directoryLoaded, this, fitLater);
            connect(folders, &QAbstractItemModel::dataChanged, this, fitLater);
        }
        return false;
    }

private:
    static constexpr int FramingCheckMs = 50;
    static constexpr int FramingWaitMs = 5000;

    // A dialog shown and not yet framed by the window manager, and since when.
    struct Unframed {
        QPointer<QFileDialog> dialog;
        QElapsedTimer since;
    };

    // Fits a dialog once, as soon as the window manager has framed it.
    void fitIfFramed(QFileDialog& dialog)
    {
        const auto it = std::find_if(m_unframed.begin(), m_unframed.end(),
                                     [&dialog](const Unframed& shown) { return shown.dialog == &dialog; });
        if (it == m_unframed.end() || dialog.frameGeometry() == dialog.geometry())
            return;
        m_unframed.erase(it);
        fitFileDialog(dialog, Fitting::Framed);
    }

    QList<QPointer<QFileSystemModel>> m_followed;
    QList<Unframed> m_unframed;
    QTimer m_framing;
    QList<QPointer<QFileDialog>> m_waiting;
    QTimer m_later;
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
