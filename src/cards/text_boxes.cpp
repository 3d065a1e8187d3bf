#include "cards/text_boxes.h"

#include <iterator>

namespace lcq {

namespace {

struct BoxEntry {
    std::string_view prefix;
    TextBox box;
};

// The room of every text, by the start of its context; the longest matching start counts. Widths
// run from the text's x to the frame, panel or window edge it must stay inside; a centred text
// may use the width around its centre.
// clang-format off
constexpr BoxEntry kBoxes[] = {
    // title
    {"title:trial",                  {80, 1, -1}},   // on the ribbon beside the logo
    {"title:credit",                 {440, 1, 384}},
    {"title:prompt",                 {300, 1, 384}},
    {"title:menu:",                  {200, 1, 384}}, // inside the menu bar (279..489)
    // options and the comfort settings (frames 230..538)
    {"options:title",                {300, 1, 384}},
    {"options:",                     {115, 1, -1}},  // a row's name, up to its ON
    {"options:button:",              {60, 1, -1}},   // the bracketed button, its click area
    {"comfort:title",                {300, 1, 384}},
    {"comfort:",                     {115, 1, -1}},
    {"comfort:speed:",               {55, 1, -1}},
    {"comfort:space",                {300, 1, 384}},
    {"comfort:back",                 {300, 1, 384}},
    {"comfort:pad:",                 {470, 1, -1}},  // the pad's buttons (frame 137..631)
    {"comfort:pad:title",            {300, 1, 384}},
    {"comfort:speed-shown:",         {110, 1, -1}},  // in its box at the window's top right
    {"options:hint:back",            {300, 1, 384}},
    // the hints and refusals' reasons of the comfort settings
    {"hint:back",                    {165, 1, -1}},  // at the bottom right, to the window's edge
    {"hint:close",                   {300, 1, 384}}, // under the opponent's hand
    {"hint:click-on",                {190, 1, -1}},  // on the ability banner's right end
    {"hint:click-capsule",           {200, 1, -1}},
    {"refusal:points",               {300, 1, -1}},
    {"refusal:wp",                   {300, 1, 384}},
    {"erase:",                       {700, 1, 384}},
    // the manual's contents (frame 390..748) and its controls box (32..346)
    {"manual:row:",                  {300, 1, -1}},
    {"manual:contents",              {340, 1, 569}},
    {"manual:controls",              {300, 1, 189}},
    {"manual:controls:",             {290, 1, -1}},
    {"manual:back",                  {300, 1, -1}},
    // the shop: the message window's lines (x 229 to its frame), the menu panel (295..504)
    {"visit:talk:",                  {420, 4, -1}},
    {"shop:talk:",                   {420, 4, -1}},
    {"entry:talk:",                  {420, 4, -1}},
    {"entry:confirm:",               {420, 4, -1}},
    {"shop:menu:",                   {205, 1, -1}},
    {"entry:kind:",                  {205, 1, -1}},
    {"member:",                      {420, 1, -1}},
    {"member:rank:",                 {360, 1, -1}},
    {"member:rank:S",                {420, 1, -1}},
    {"series:choose",                {600, 1, 384}},
    {"series:coming-soon",           {140, 1, -1}},
    {"singles:choose",               {600, 1, 384}},
    {"singles:sold-out",             {54, 1, -1}},   // on the price tag
    {"packs:choose",                 {600, 1, 384}},
    {"packs:confirm",                {600, 1, 384}},
    {"packs:name:platinum",          {200, 1, 174}}, // above each pack
    {"packs:name:gold",              {200, 1, 384}},
    {"packs:name:silver",            {200, 1, 594}},
    {"stamps:prize",                 {300, 1, -1}},
    {"stamps:prize:",                {280, 1, 141}},
    {"capsule:click",                {130, 1, -1}},
    {"notice:save-failed",           {760, 1, 384}},
    // match preparation, the bracket, the victory
    {"match:",                       {600, 1, 384}},
    {"tournament:name:",             {300, 1, -1}},
    {"victory:",                     {700, 1, 384}},
    // the deck editor
    {"editor:",                      {600, 1, 384}},
    {"editor:new-deck",              {200, 1, -1}},
    {"editor:cards-left",            {200, 1, 384}},
    {"editor:page",                  {125, 1, -1}},
    {"editor:info-hint",             {210, 1, -1}},
    {"editor:reset-hint",            {175, 1, -1}},
    {"editor:reset-key",             {300, 1, -1}},
    // the battle
    {"battle:prompt:",               {600, 1, 384}},
    {"battle:banner:",               {400, 1, 384}},
    {"battle:banner:block",          {230, 1, -1}},  // left of the turn counter
    {"battle:banner:summon",         {600, 1, 384}},
    {"battle:item-used",             {268, 1, -1}},  // the COM's stands at x 495
    {"battle:popup:",                {500, 1, 384}},
    {"battle:popup:restore-choice",  {700, 1, 384}},
    {"battle:popup:destroy-choice",  {700, 1, 384}},
    {"battle:hint:",                 {400, 1, -1}},  // placed clear of the item cards by the battle
    {"battle:ap-recovery",           {115, 1, -1}},  // the COM's stands at x 650
    // the card information panels (frame 103..665) and the ability banner
    {"panel:",                       {300, 1, -1}},  // the lines right of the picture, from x 360
    {"panel:ability",                {80, 1, -1}},
    {"panel:trigger",                {95, 1, -1}},   // before the trigger text at x 290
    {"panel:target",                 {55, 1, -1}},   // before the target lines at x 230
    {"panel:hint:close",             {285, 1, -1}},
    {"banner:",                      {700, 1, 384}},
    {"card:",                        {240, 1, -1}},  // a name, after its prefix
    {"card:#:ability",               {420, 1, -1}},
    {"card:#:text",                  {490, 4, -1}},
    {"card:#:trigger",               {370, 1, -1}},
    {"item:",                        {240, 1, -1}},
    {"item:#:effect",                {470, 3, -1}},
    {"item:#:target",                {430, 2, -1}},
    // the battle result
    {"result:",                      {155, 1, -1}},  // the figures' names, up to their values
    {"result:title",                 {360, 1, 384}},
    {"result:won",                   {150, 1, -1}},
    {"result:lost",                  {150, 1, -1}},
    {"result:rank",                  {76, 1, -1}},   // before the rank letter
    {"result:points",                {130, 1, -1}},
    {"result:menu:",                 {290, 1, 384}},
    {"result:learn:",                {700, 1, 384}},
    // words drawn into pictures: the generator lays them out and checks that they fit
    {"page:",                        {0, 0, -1}},
    {"picture:",                     {0, 0, -1}},
    {"art:",                         {0, 0, -1}},
};
// clang-format on

// Whether a context starts with a table entry; "#" in the entry stands for a number ("card:#:text"
// holds for "card:12:text").
bool startsWith(std::string_view context, std::string_view prefix) {
    while (!prefix.empty()) {
        if (prefix.front() == '#') {
            std::size_t digits = 0;
            while (digits < context.size() && context[digits] >= '0' && context[digits] <= '9')
                ++digits;
            if (digits == 0) return false;
            context.remove_prefix(digits);
        } else {
            if (context.empty() || context.front() != prefix.front()) return false;
            context.remove_prefix(1);
        }
        prefix.remove_prefix(1);
    }
    return true;
}

} // namespace

TextBox textBox(const std::string_view context) {
    const BoxEntry* best = nullptr;
    for (const BoxEntry& e : kBoxes)
        if (startsWith(context, e.prefix) && (!best || e.prefix.size() > best->prefix.size())) best = &e;
    return best ? best->box : TextBox{768, 1, -1};
}

} // namespace lcq
