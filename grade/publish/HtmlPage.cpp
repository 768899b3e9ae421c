/*
 * Puts a title, a finished body and an optional script into a complete HTML page. The content
 * security policy is worked out first, since it must carry the digest of the script, and is then
 * written into the head ahead of the styles and the script it governs. Title and policy go through
 * the writer's escaping, while styles, body and script are added as whole markup. Anything a page
 * needs must therefore be inline: a new stylesheet link, image or font would be blocked until the
 * policy names it.
 */
#include "HtmlPage.h"

#include "Html.h"
#include "Sha256.h"

namespace {

// No fonts, scripts or images are fetched: an exam room may be offline.
const char* const styles = R"(
body { font-family: system-ui, sans-serif; line-height: 1.4; color: #1a1a1a; background: #fff;
       max-width: 72rem; margin: 1rem auto; padding: 0 1rem; }
h1 { font-size: 1.5rem; } h2 { font-size: 1.15rem; margin-top: 1.6rem; }
table { border-collapse: collapse; margin: .5rem 0; }
th, td { border: 1px solid #bbb; padding: .25rem .5rem; text-align: left; vertical-align: top; }
th { background: #eee; }
td.number { text-align: right; }
/* Long words of a submission's text wrap, so that the table fits the page. */
table.grades { width: 100%; }
table.grades td[data-label="archive"], table.grades td[data-label="signature"],
table.grades td[data-label="notes"] {
  overflow-wrap: anywhere; }
table.grades td[data-label="notes"] { min-width: 8em; }
table.grades td[data-label="archive"] { min-width: 7.5em; }
/* The similarity page's names break only where the page lets them; its
   wide table scrolls in a box of its own rather than widening the page. */
td.name { min-width: 8em; } td.text { overflow-wrap: anywhere; }
.table-box { overflow-x: auto; }
table.grades th[colspan] { text-align: center; }
.digest { font-family: ui-monospace, monospace; font-size: .75em; word-break: break-all;
          min-width: 8em; }
table.grades .digest[title] { white-space: nowrap; min-width: 0; }
/* The report's script turns each heading into a button that sorts its column. */
table.grades th button { font: inherit; color: inherit; background: none; border: 0; padding: 0;
                         cursor: pointer; text-align: left; }
table.grades th[aria-sort="ascending"]::after { content: " \25B2"; font-size: .7em; }
table.grades th[aria-sort="descending"]::after { content: " \25BC"; font-size: .7em; }
table.grades tr[hidden] { display: none; }
.table-tools input { font: inherit; width: 16rem; max-width: 100%; }
dl.run { display: grid; grid-template-columns: max-content 1fr; gap: .1rem 1rem; margin: .5rem 0; }
dl.run dt { font-weight: bold; } dl.run dd { margin: 0; }
section.failures h3 { margin: 1rem 0 .3rem; }
section.failures p { margin: .3rem 0; }
.failure-group { border-left: .3rem solid #a30000; padding-left: .6rem; margin: .6rem 0; }
.failure-group h4 { margin: 0; }
.failure-group pre { margin: .2rem 0; }
ul.members { padding-left: 1.2rem; margin: .2rem 0; }
ul.members.inline { padding: 0; } ul.members.inline li { display: inline; }
ul.members.inline li:not(:last-child)::after { content: ", "; }
.pass { color: #0b6b0b; } .fail { color: #a30000; } .late { color: #9a5a00; font-weight: bold; }
table.students { width: 100%; }
table.students td[data-label="student"], table.students td[data-label="hand-in"],
table.students td[data-label="late"] { overflow-wrap: anywhere; }
table.students td[data-label="ID"], table.students td[data-label="handed in"] {
  white-space: nowrap; }
table.students tr.absent td { background: #fbeaea; }
table.students tr.absent td.hand-in { color: #a30000; font-style: italic; }
pre { white-space: pre-wrap; overflow-wrap: anywhere; background: #f6f6f6;
      border: 1px solid #ddd; padding: .5rem; }
.warning { border-left: .3rem solid #c77700; padding-left: .5rem; }
.summary { display: flex; flex-wrap: wrap; column-gap: 2.5rem; align-items: flex-start; }
.summary h2 { margin-top: .8rem; }
.bar { width: 12rem; max-width: 40vw; height: .9rem; display: block; }
.histogram { width: 24rem; max-width: 100%; height: auto; display: block; }
.histogram text { font-size: 12px; fill: #1a1a1a; }
@media (max-width: 40rem) {
  body { padding: 0 .5rem; }
  table.grades thead, table.students thead { display: none; }
  table.grades, table.grades tbody, table.grades tr, table.grades td,
  table.students, table.students tbody, table.students tr, table.students td { display: block; }
  table.grades tr, table.students tr { border: 1px solid #999; margin: .6rem 0; }
  table.grades td, table.students td { border: none; border-bottom: 1px solid #ddd; }
  table.grades td.number, table.students td.number { text-align: left; }
  table.grades td::before, table.students td::before {
    content: attr(data-label) ": "; font-weight: bold; }
}
@media print {
  body { max-width: none; margin: 0; padding: 0; font-size: 10pt; }
  .table-tools { display: none; }
  a { color: inherit; text-decoration: none; }
  tr, section, svg { break-inside: avoid; }
  * { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
}
)";

}  // namespace

// The body is inserted as it stands, so the caller must have escaped the text in it and closed its
// elements, as HtmlWriter does. In the policy, style-src has to allow inline styles, because
// default-src 'none' would otherwise block the style element below.
std::string htmlPage(std::string_view title, std::string_view body, std::string_view script) {
    // Nothing may be fetched, and no script runs but the page's own, named by
    // its digest: should a submission's text ever escape as markup, it could
    // still run nothing.
    std::string policy =
        "default-src 'none'; style-src 'unsafe-inline'; base-uri 'none'; form-action 'none'";
    // With no script there is no script-src, and default-src 'none' then covers scripts too, so
    // none runs. With one, the browser runs an inline script only if its SHA-256 digest in Base64
    // equals the one named here.
    if (!script.empty()) policy += "; script-src 'sha256-" + sha256Base64(script) + "'";
    HtmlWriter page;
    // The doctype has no end tag and is not an element, so it goes in as markup, outside the
    // writer's stack.
    page.markup("<!DOCTYPE html>").line().open("html", {{"lang", "en"}}).line();
    // The character set is declared ahead of the title and body, which may hold text beyond ASCII;
    // browsers look for it only near the start of a page.
    page.open("head").line().empty("meta", {{"charset", "utf-8"}}).line();
    // A policy in a meta element applies only to what comes after it, so this has to stay before
    // the style and script elements. Its single quotes need no escaping, since the writer puts the
    // value in double quotes.
    page.empty("meta", {{"http-equiv", "Content-Security-Policy"}, {"content", policy}}).line();
    // Without this a phone would lay the page out at a desktop width, and the narrow-screen rules
    // in the styles would not apply.
    page.empty("meta", {{"name", "viewport"}, {"content", "width=device-width, initial-scale=1"}})
        .line();
    // The styles must not go through text(): a browser does not decode character references inside
    // a style element, so an escaped quote or ">" would break the rules.
    page.element("title", title).line().open("style").markup(styles).close("style").line();
    page.close("head").line().open("body").line().markup(body);
    // No line break may come between the tags and the script: the digest covers every character
    // inside the element, and one more newline would make the browser refuse it. The script is
    // also left unescaped for that reason. Standing after the body's markup, it finds the elements
    // above already there.
    if (!script.empty()) page.open("script").markup(script).close("script").line();
    page.close("body").line().close("html").line();
    // Throws if an element of this frame was left open; it cannot tell whether the body's own
    // elements were closed.
    return page.take();
}
