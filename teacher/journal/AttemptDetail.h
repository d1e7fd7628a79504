#pragma once

#include "Attempt.h"

#include <QString>
#include <QUrl>

#include <optional>
#include <set>

// One attempt shown for the teacher: each item with the pupil's answer, the differing
// letters marked, beside the key in its compact form; as rich text. A key that stands for
// more answers than it shows ends with a link that opens them all; the items whose lists
// are open are in `openLists` (from 0).
QString attemptDetailHtml(const Attempt &attempt, const std::set<int> &openLists = {});

// A wrong typed answer of a sentence translation or a text with gaps ends with a link
// «Засчитать этот ответ».
//
// The item whose list of accepted answers a link of attemptDetailHtml opens, and the item
// whose answer a link asks to accept.
std::optional<int> acceptedListOfLink(const QUrl &link);
std::optional<int> answerToAcceptOfLink(const QUrl &link);

// A line of the list of attempts: date and time, how long it took, the result, and
// whether the progress kept it.
QString attemptListLine(const Attempt &attempt, bool kept);
