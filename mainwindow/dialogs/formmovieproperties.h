#pragma once
// The properties of the open movie as the player's engine reports them: the file, its
// picture and each of its sound streams, one row each; a stream's channel count in the
// language of the window.

#include "mainwindow/dialogs/tavimordialog.h"
#include "platform/playerbackend.h"

#include <QList>

class QFormLayout;
class QLabel;
class QPushButton;

class TFormMovieProperties : public TavimorDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 118;
    TFormMovieProperties(const QList<PlayerFact>& facts, QWidget* parent = nullptr, TAppInfo* appInfo = nullptr);

    QFormLayout* ListProperties = nullptr;
    QPushButton* ButtonClose = nullptr;

    // The caption of a kind of fact (translated with the window); the value shown beside
    // it, of the n-th fact of that kind; null when there is none.
    QLabel* Caption(PlayerFact::Kind kind) const;
    QLabel* Value(PlayerFact::Kind kind, int n = 0) const;

protected:
    void FormShow() override;

private:
    struct Row {
        PlayerFact::Kind kind;
        QLabel* caption;
        QLabel* value;
        PlayerFact fact; // what the value shows
    };
    QList<Row> m_rows;
};
