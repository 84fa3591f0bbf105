// The game's legal pages (content/legal/*.html) as plain text for the
// in-game reader: the first <h1> is the title; headings, paragraphs and list
// items become lines of their own, runs of white space one space, entities
// their characters. <head>, <style> and <script> are left out. Written for
// our own pages: anything it does not know (another tag, a broken entity)
// is passed over, never read as markup of its own.
#pragma once

#include <string>
#include <string_view>

struct LegalText {
  std::string title;  // empty when the page has no <h1>
  std::string body;   // paragraphs apart by a blank line, list items "• ..."
};

LegalText legalTextOf(std::string_view html);
