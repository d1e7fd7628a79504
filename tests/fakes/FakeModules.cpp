/*
 * Keeps the one process-wide state that the fake module calls answer from and log to. Methods such
 * as addSection and setRecord fill it, while exercise and user only build records for the caller
 * to store. The state outlives a single test, so without a reset one test's log and answers carry
 * over into the next.
 */
#include "FakeModules.h"

#include "Cp1251.h"
#include "ShortStringText.h"

#include <cstring>
#include <stdexcept>

FakeModules &FakeModules::instance()
{
    static FakeModules modules;
    return modules;
}

void FakeModules::reset()
{
    *this = FakeModules();
}

std::vector<std::string> FakeModules::callsTo(const std::string &function) const
{
    std::vector<std::string> lines;
    for (const std::string &line : calls) {
        // The opening parenthesis is part of the match, so a longer function name that begins with
        // the same letters is not picked up.
        if (line.compare(0, function.size() + 1, function + "(") == 0)
            lines.push_back(line);
    }
    return lines;
}

void FakeModules::log(std::string line)
{
    calls.push_back(std::move(line));
}

void FakeModules::throwIfAsked(const std::string &function) const
{
    if (throwing.count(function))
        throw std::runtime_error(function + " failed");
}

void FakeModules::addSection(const QString &title, std::vector<TRecNode> exercises)
{
    sections.push_back({title, std::move(exercises)});
}

TRecNode FakeModules::exercise(const QString &title, std::uint8_t kind, std::int32_t disk, const QString &folder)
{
    TRecNode node;
    // Zeroing has to come before the texts are set; the fields that have no parameter here then
    // read as 0.
    std::memset(&node, 0, sizeof node);
    common::setText(node.Title, title);
    node.KindExec = kind;
    node.NumDisk = disk;
    common::setText(node.PathExec, folder);
    return node;
}

void FakeModules::setRecord(const std::string &folder, NodeKey node, std::uint8_t kind, std::int32_t mark,
                            double dateBegin)
{
    TRecReport record;
    std::memset(&record, 0, sizeof record);
    record.KindRes = kind;
    record.MarkRes = mark;
    record.DateBegin = dateBegin;
    reports[folder][node] = record;
}

TRecReport FakeModules::record(const std::string &folder, NodeKey node) const
{
    TRecReport record;
    std::memset(&record, 0, sizeof record);
    // Looked up with find, which adds no entry; an unknown folder or node leaves the record all
    // zeros.
    const auto report = reports.find(folder);
    if (report != reports.end()) {
        const auto found = report->second.find(node);
        if (found != report->second.end())
            record = found->second;
    }
    return record;
}

TRecUser FakeModules::user(const QString &folder, const QString &name, std::uint8_t orderStrict)
{
    TRecUser user;
    std::memset(&user, 0, sizeof user);
    common::setText(user.PathUser, folder);
    common::setText(user.NameUser, name);
    user.OrderStrict = orderStrict;
    return user;
}

std::string utf8(const char *cp1251)
{
    return common::fromCp1251(cp1251 ? cp1251 : "").toStdString();
}
