#pragma once
// What a command object's context refers to, owned by a test, so that a command object is
// made and tried without a main window: a test fixture derives from it (or a test makes
// one) and hands `context` to the object.

#include "engine/enginehost.h"
#include "mainwindow/commandcontext.h"
#include "mainwindow/moviesession.h"
#include "mainwindow/subtitledocument.h"
#include "mainwindow/subtitleeditor.h"
#include "settings/tappinfo.h"
#include "settings/tini.h"

#include <QWidget>

struct ContextPieces {
    QWidget parent; // the dialogs' parent
    SubtitleDocument document;
    SubtitleEditor editor;
    MovieSession movie;
    TIni settings;
    EngineContext engine;
    TAppInfo app;
    CommandContext context{parent, document, editor, movie, settings, engine, app};
};
