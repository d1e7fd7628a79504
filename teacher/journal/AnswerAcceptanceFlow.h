#pragma once

#include "Attempt.h"

class ClassJournal;
class QWidget;

// The teacher's «Засчитать этот ответ» on item `item` (from 0) of an attempt: asks before
// the answer joins the key, then offers to re-mark the pupils whose last attempt it makes
// better, and lists who changed. Every refusal and failure is told in a message over
// `parent`; nothing is written before the teacher agrees.
void acceptAnswerAsked(QWidget *parent, const ClassJournal &journal, const Attempt &attempt, int item);
