#pragma once
// An editor without a window: the document as a list of lines with a caret, a selection,
// an undo history of blocks, a modified flag and the change handler. Tests of every part
// of the program and the benchmarks run the engine on it.

#include "engine/editorinterface.h"

#include <QList>
#include <QStringList>

class MemoryEditor : public EditorInterface {
public:
    explicit MemoryEditor(const QStringList& lines = {});

    // The whole document; setting it starts a fresh, unmodified document with the caret
    // at its top and no undo history.
    QStringList lines() const { return m_lines.toList(); }
    void setLines(const QStringList& lines);

    // How many lines fit on screen, for scrolling the caret into view.
    void setVisibleLines(int count) { m_visibleLines = qMax(1, count); }

    // Whether edits are kept for undo (by default they are); a working copy whose result
    // is written elsewhere keeps none.
    void setKeepsHistory(bool keeps) { m_keepsHistory = keeps; }

    // Undo history: one step per undo block, or per command outside a block.
    int undoSteps() const { return int(m_undo.size()); }
    void undo();

    int lineCount() const override { return int(m_lines.size()); }
    QString line(int index) const override;
    EditorPos caret() const override { return m_caret; }
    void setCaret(EditorPos pos) override;
    void ensureCaretVisible() override;
    EditorPos selectionAnchor() const override { return m_anchor; }
    void setSelection(EditorPos anchor, EditorPos caret) override;
    int topLine() const override { return m_topLine; }
    void setTopLine(int line) override { m_topLine = qBound(1, line, lineCount()); }

    void deleteLine() override;
    void insertLineBreak() override;
    void insertText(const QString& text) override;
    void deleteToLineEnd() override;
    void moveToLineEnd() override;
    void selectToLineStart() override;
    void replaceSelection(const QString& text) override;
    void replaceLines(int first, int count, const QStringList& lines) override;

    void beginUndoBlock() override;
    void endUndoBlock() override;

    bool redrawFrozen() const override { return m_redrawFrozen; }
    void setRedrawFrozen(bool frozen) override { m_redrawFrozen = frozen; }

    bool modified() const override { return m_modified; }
    void setModified(bool modified) override { m_modified = modified; }

private:
    // The lines with a gap where the last line was inserted or removed: edits that move
    // along the text, as the range operations make them, cost the distance moved rather
    // than the whole rest of the list.
    class LineBuffer {
    public:
        void assign(const QStringList& lines);
        qsizetype size() const { return m_items.size() - m_gapSize; }
        const QString& operator[](qsizetype i) const { return m_items[i < m_gap ? i : i + m_gapSize]; }
        QString& operator[](qsizetype i) { return m_items[i < m_gap ? i : i + m_gapSize]; }
        void insert(qsizetype i, const QString& line);
        void remove(qsizetype i, qsizetype count = 1);
        QStringList mid(qsizetype i, qsizetype count) const;
        QStringList toList() const { return mid(0, size()); }

    private:
        void moveGap(qsizetype i);
        QList<QString> m_items;
        qsizetype m_gap = 0;
        qsizetype m_gapSize = 0;
    };

    struct Edit {
        enum Kind { Set, Insert, Remove, Replace } kind;
        int index;
        QString old;
        // Replace: the lines replaced and how many took their place.
        QStringList oldLines = {};
        int added = 0;
    };

    EditorPos clamped(EditorPos pos) const;
    void startCommand();
    void record(const Edit& edit);
    void setLineText(int index, const QString& text);
    void insertLineAt(int index, const QString& text);
    void removeLineAt(int index);
    void spliceLines(int index, int count, const QStringList& lines);
    void changed();

    LineBuffer m_lines;
    EditorPos m_caret;
    EditorPos m_anchor;
    int m_topLine = 1;
    int m_visibleLines = 20;
    bool m_redrawFrozen = false;
    bool m_modified = false;
    int m_undoDepth = 0;
    bool m_blockStepOpen = false;
    bool m_textChanged = false;
    bool m_keepsHistory = true;
    QList<QList<Edit>> m_undo;
};
