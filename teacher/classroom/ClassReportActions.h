#pragma once

class QWidget;

// What the class journal's buttons do: ask where to save (a file dialog over `parent`),
// write the report and say in a message box where it went or what failed. They rely on
// the course database and the user list being open in the process. The print button
// calls printClassOverview (ClassOverview.h).
void saveClassResultsAs(QWidget *parent);
void saveClassOverviewAs(QWidget *parent);
// Asks first for the period whose results count (ResultPeriodDialog).
void saveRegisterMarksAs(QWidget *parent);
// Asks first which pupil the report is on, in a list of the journal's names.
void savePupilReportAs(QWidget *parent);
