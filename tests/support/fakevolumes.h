#pragma once
// A volume list that tests fill with mount points of their own (folders of a temporary
// tree) instead of the machine's.

#include "platform/volumes.h"

class FakeVolumeList final : public VolumeList {
public:
    QList<VolumeInfo> list;

    QList<VolumeInfo> volumes() const override { return list; }
    void add(const QString& root, VolumeKind kind, bool ready = true) { list.append({root, kind, ready}); }
};
