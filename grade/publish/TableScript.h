// The class report's one script: every column of the table of grades sorts
// by a click on its heading, and a filter box keeps the rows whose archive or
// signature holds what is typed. Without it the page shows every row, in the
// natural order of the archives' names.
#pragma once

// JavaScript for a <script> element at the end of the page's body. It reads
// the table's cells as text and moves whole rows; it never makes markup from
// text, so what a submission wrote stays text.
const char* tableScript();
