#pragma once

#include "ReportFile.h"

// How one session's stores meet a report that other sessions may have saved meanwhile.
//
// Per node: a record the session stored replaces the one on disk, unless another session
// stored that node too (the disk no longer holds what this session read) and its record
// ended on a later day; on the same day the session's record stays. Every other node
// keeps the record on disk, or, where the disk has none any more, the record as read.

// True when `other` ended on a later day than `mine`.
bool endsOnLaterDay(const TRecReport &other, const TRecReport &mine);

// True when the session's `stored` record gives way to `onDisk` (null: no record).
bool diskRecordWins(const TRecReport *onDisk, const TRecReport *asRead, const TRecReport &stored);

// Brings one record on disk into what a session holds, as if the session had read it:
// `read` takes it, and `stored` keeps the session's record of that node only if it wins.
// After every record on disk is taken, `read` with `stored` over it is the merged report.
void takeRecordOnDisk(NodeKey node, const TRecReport &onDisk, ProgressRecords &read, ProgressRecords &stored);

// The merged report of a session that read `read` and stored `stored`, once the disk
// holds `onDisk`.
ProgressRecords mergeReports(const ProgressRecords &onDisk, ProgressRecords read, ProgressRecords stored);
