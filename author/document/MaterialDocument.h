#pragma once

#include "Expected.h"
#include "MaterialFormat.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// A material file as an author edits it: its lines in order, each an item (in the columns
// of its format), a comment or blank line, or a setting ("#! pass 80"). Lines that are not
// edited are written back exactly as they were read, with the file's own line ends and byte
// order mark, so a file opened and saved unchanged stays the same to the byte; an edited
// item is written in its format's columns, separated by tabs.
class MaterialDocument {
public:
    explicit MaterialDocument(FormatName format = FormatName::PhraseText) : m_format(format) {}

    // The document of a file's bytes, or why it cannot be edited (a line that is not UTF-8);
    // the message names the file and the line.
    static common::Expected<MaterialDocument> read(QByteArrayView bytes, FormatName format, const QString &shownName);

    QByteArray write() const;
    // The same with each empty item written as `placeholder`: an empty line would be no item
    // at all, and the items after it would answer the wrong lines of another file.
    QByteArray write(const QString &placeholder) const;
    // The first empty item, or -1.
    int firstEmptyItem() const;

    FormatName format() const { return m_format; }

    // The items, in order: for a file in columns, each item's columns (at least as many as
    // the format names, the missing ones empty); for answers, the answers of the line; for
    // paragraphs, the line.
    int itemCount() const;
    QStringList item(int index) const;
    void setItem(int index, const QStringList &columns);
    void insertItem(int index, const QStringList &columns);
    void removeItem(int index);
    void moveItem(int from, int to);
    // Every item anew, the comments kept where they stand: surplus items go, new ones follow
    // the last.
    void setItems(const std::vector<QStringList> &items);

    // The line (from 1) of an item as the file is written, and the item at a line (-1: none).
    int lineOfItem(int index) const;
    int itemAtLine(int line) const;

    // A setting of the first file by its directive ("pass"), and setting it (none: the line
    // goes); a new setting stands before the first item.
    std::optional<int> setting(const QString &directive) const;
    void setSetting(const QString &directive, std::optional<int> value);

private:
    enum class Role { Item, Comment, Setting };
    struct Line {
        Role role = Role::Comment;
        QString text; // as written
        QStringList columns; // of an item
    };

    Line itemLine(const QStringList &columns) const;
    QStringList columnsOf(const QString &text) const;
    std::vector<std::size_t> itemLines() const;

    FormatName m_format;
    std::vector<Line> m_lines;
    QByteArray m_lineEnd = "\n";
    bool m_byteOrderMark = false;
    bool m_endsWithLineEnd = true;
};
