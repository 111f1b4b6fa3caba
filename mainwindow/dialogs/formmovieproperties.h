#pragma once
// The properties of the open movie as the player's engine reports them, one row each.

#include "mainwindow/dialogs/tavimordialog.h"

#include <QList>
#include <QString>
#include <utility>

class QPushButton;
class QTableWidget;

class TFormMovieProperties : public TavimorDialog {
    Q_OBJECT
public:
    TFormMovieProperties(const QList<std::pair<QString, QString>>& properties, QWidget* parent = nullptr,
                         TAppInfo* appInfo = nullptr);

    QTableWidget* ListProperties = nullptr; // caption and value, plain text
    QPushButton* ButtonClose = nullptr;
};
