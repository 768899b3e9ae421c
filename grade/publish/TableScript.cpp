/*
 * Holds the script that makes the table of grades sortable and filterable in the browser. It reads
 * the rows once into a list of entries, each with its row, its first position and its archive and
 * signature in lower case; sorting and filtering both work on that list. Sorting moves the row
 * elements, hidden ones too, and filtering only sets their hidden flag, so neither undoes the
 * other. The script looks for the table as soon as it runs, so it must come after the table in the
 * page.
 */
#include "TableScript.h"

// The script depends on the page's markup: a "grades" table with a head and exactly one body,
// headings named "archive" and "signature", and a data-sort on each heading; without such a table
// it does nothing. A second click on a column reverses it, but ties keep the first order: 3, 10, 3
// descending is 10, then the two 3s as they stood. The archive column counts as sorted from the
// start, so its first click gives descending. The text must never contain a closing script tag,
// which would end the element early.
const char* tableScript() {
    return R"js(
(function () {
  "use strict";
  var table = document.querySelector("table.grades");
  if (!table || !table.tHead || table.tBodies.length !== 1) return;
  var body = table.tBodies[0];
  var headings = Array.prototype.slice.call(table.tHead.rows[0].cells);
  var columnNamed = function (name) {
    return headings.findIndex(function (th) { return th.textContent === name; });
  };
  var archiveColumn = columnNamed("archive");
  var signatureColumn = columnNamed("signature");
  // The rows come in the natural order of their archives: their position is that order.
  var entries = Array.prototype.map.call(body.rows, function (row, position) {
    var textOf = function (column) {
      return column < 0 ? "" : row.cells[column].textContent.toLowerCase();
    };
    return { row: row, position: position, keys: [],
             archive: textOf(archiveColumn), signature: textOf(signatureColumn) };
  });
  var texts = new Intl.Collator(undefined, { numeric: true });
  var keyOf = function (entry, column, how) {
    if (!(column in entry.keys)) {
      var cell = entry.row.cells[column];
      entry.keys[column] = how === "number" ? Number(cell.textContent)
                         : how === "title" ? cell.title : cell.textContent;
    }
    return entry.keys[column];
  };
  var compare = function (column, how, a, b) {
    if (how === "natural") return a.position - b.position;
    var left = keyOf(a, column, how), right = keyOf(b, column, how);
    if (how === "number") return left - right;
    if (how === "title") return left < right ? -1 : left > right ? 1 : 0;
    return texts.compare(left, right);
  };
  var sorted = { column: archiveColumn, descending: false };
  var sortBy = function (column) {
    var descending = sorted.column === column && !sorted.descending;
    var how = headings[column].getAttribute("data-sort");
    entries.sort(function (a, b) {
      var order = compare(column, how, a, b);
      return (descending ? -order : order) || a.position - b.position;
    });
    var rows = document.createDocumentFragment();
    entries.forEach(function (entry) { rows.appendChild(entry.row); });
    body.appendChild(rows);
    headings.forEach(function (th) { th.removeAttribute("aria-sort"); });
    headings[column].setAttribute("aria-sort", descending ? "descending" : "ascending");
    sorted = { column: column, descending: descending };
  };
  headings.forEach(function (th, column) {
    var button = document.createElement("button");
    button.type = "button";
    button.textContent = th.textContent;
    button.addEventListener("click", function () { sortBy(column); });
    th.textContent = "";
    th.appendChild(button);
  });

  var tools = document.createElement("p");
  tools.className = "table-tools";
  var label = document.createElement("label");
  label.textContent = "Archive or signature holds ";
  var filter = document.createElement("input");
  filter.type = "search";
  filter.id = "filter";
  label.appendChild(filter);
  var shown = document.createElement("span");
  shown.id = "shown";
  shown.setAttribute("aria-live", "polite");
  tools.appendChild(label);
  tools.appendChild(document.createTextNode(" "));
  tools.appendChild(shown);
  table.parentNode.insertBefore(tools, table);
  var keep = function () {
    var wanted = filter.value.trim().toLowerCase();
    var count = 0;
    entries.forEach(function (entry) {
      var kept = entry.archive.includes(wanted) || entry.signature.includes(wanted);
      entry.row.hidden = !kept;
      if (kept) ++count;
    });
    shown.textContent = count + " of " + entries.length + " shown";
  };
  filter.addEventListener("input", keep);
  keep();
})();
)js";
}
