#pragma once
// The order warning of the operations that read subtitles one after another: a start
// below the one before means the subtitles are not sorted, an equal start that two
// subtitles share a time.

// Counts the starts that go back and those that repeat, in the order they are added.
class StartOrderCheck {
public:
    void add(double start);

    int unsorted() const { return m_unsorted; }
    int equal() const { return m_equal; }

    // Shows at most one warning: "ApperNotSorted" when any start went back, otherwise
    // "TheSameShowTime" when any repeated.
    void warn() const;

private:
    double m_previous = -99999999;
    int m_unsorted = 0;
    int m_equal = 0;
};
