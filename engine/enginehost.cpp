/*
 * Passes the engine's message boxes, message texts and beeps to one installed EngineMessages. The
 * pointer is neither copied from nor deleted here, so the object must outlive its installation or
 * be replaced by null first.
 */
#include "engine/enginehost.h"


namespace {
EngineMessages* installedMessages = nullptr;
}

void SetEngineMessages(EngineMessages* messages)
{
    installedMessages = messages;
}

int EngineMessageBox(const QString& text, const QString& caption, int flags)
{
    return installedMessages ? installedMessages->MessageBox(text, caption, flags) : 0;
}

QString EngineMessage(int entry)
{
    return installedMessages ? installedMessages->Message(entry) : QString();
}

void EngineBeep()
{
    if (installedMessages)
        installedMessages->Beep();
}
