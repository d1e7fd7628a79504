#pragma once

#include "Expected.h"

#include <QString>
#include <QStringList>

#include <vector>

// The faults a reader finds in course material, each where an author finds it: the file,
// the line and the column of that line. A reader goes on after a fault, so that one reading
// tells every fault of a file; a module takes the first one and shows it.

struct MaterialFault {
    QString file;    // as the message names it
    int line = 0;    // from 1; 0 for the file as a whole
    int column = -1; // of the line's columns, from 0; -1 for the whole line
    QString message; // in Russian, naming the file and the line
};

class MaterialFaults {
public:
    // A fault of line `line`: «Файл «file», строка N: what.»
    void atLine(const QString &file, int line, int column, const QString &what);
    void atLine(const QString &file, int line, const QString &what) { atLine(file, line, -1, what); }
    // A fault whose message is whole already: of a file as a whole, or found by another reader.
    void add(MaterialFault fault) { m_faults.push_back(std::move(fault)); }

    bool empty() const { return m_faults.empty(); }
    std::size_t size() const { return m_faults.size(); }
    const std::vector<MaterialFault> &all() const { return m_faults; }
    QStringList messages() const;

    // What was read, or the first fault found on the way.
    template <typename Value>
    common::Expected<Value> firstOr(Value value) const
    {
        if (m_faults.empty())
            return value;
        return common::Expected<Value>::failure(m_faults.front().message);
    }

private:
    std::vector<MaterialFault> m_faults;
};
