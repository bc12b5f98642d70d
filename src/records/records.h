#pragma once
// Every record at its start values, and every record's names in the state
// dump; each file of the folder resets and registers its own.
void resetRecords();
void inspectRecords();
