#pragma once
// The subtitle-version chooser "Wybierz wersję napisów": lists the subtitle files that
// fit a movie's name with folder, name and size, and lets the user pick one when more
// than one fits. The candidate search itself is SubtitleCandidateFinder's.

#include "mainwindow/dialogs/tavimordialog.h"
#include "mainwindow/subtitlecandidates.h"

#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;

class TFormOpenText : public TavimorDialog, public SubtitleCandidateFinder {
    Q_OBJECT
public:
    // owner: the player window, so that the chooser stays above the video.
    explicit TFormOpenText(QWidget* owner = nullptr);

    // Finds the candidates for a path and fills the list, grouped by level. With more
    // than one row and allowChoice the list is shown modally and the chosen file is the
    // result (empty on Cancel); with exactly one row that file is the result at once;
    // otherwise the result is empty.
    QString FillFileList(const QString& path, bool allowChoice, bool looseSearch, const QString& subtitlesFolder);
    // Whether the last result was picked by the user from the shown list.
    bool UserChose = false;

    // Called before the list is shown: pauses a loaded movie.
    std::function<void()> PauseMovie;

    QLabel* TBXLabelDir;
    QTreeWidget* ListViewFiles;
    QPushButton* Button1; // "OK"
    QPushButton* Button2; // "Anuluj"

    static constexpr int HelpTopic = 465;

    void Button1Click();
    void Button2Click();
    void ListViewFilesDblClick();
    void ListViewFilesChange();

protected:
    // Takes the stored size and centres the window on its screen.
    void FormShow() override;
    // Forgets the candidates.
    void FormClose() override;
};
