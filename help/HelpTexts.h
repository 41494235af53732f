#pragma once

// Every help text of the game as a table (HelpTopic), by the name of the handler or member that
// prints it. The texts of the contextual-help window's controls and menu items, the scoring,
// quick start, tips, requirements, about and reporting topics never change; the introduction
// has a form wording and a window wording, the detailed moving texts a form with the header
// line of the main window's Help menu, and the overhead quick reference a single-level form.

#include "help/HelpTopic.h"

#include <vector>

// The contact endpoints of the Reporting topic (placeholders until the game has its own).
inline constexpr const char *ContactEmail = "tanglery@example.org";
inline constexpr const char *ContactWebPage = "https://example.org/tanglery";

const std::vector<HelpTopic> &ControlHelpTopics();   // the specification controls' texts
const std::vector<HelpTopic> &MenuItemHelpTopics();  // the contextual-help window's menu items
const std::vector<HelpTopic> &ScoringHelpTopics();   // Score, Elapsed, Efficiency, Difficulty
const std::vector<HelpTopic> &ReferenceHelpTopics(); // QuickStart_Click, TipText, Computer, About, Report

// A fixed topic by name; nullptr when there is none.
const HelpTopic *FindHelpTopic(const QString &name);

// The introductory box of the contextual-help window ("ShowHelpIntro").
HelpTopic IntroTopic(bool navigationWording);
// The detailed moving text of a viewpoint (1 overhead, 2 apple, 3 walkthrough, 4 ice flow),
// with the header line of the main window's Help menu or without it (a viewpoint button).
HelpTopic DetailedMovingTopic(int viewpoint, bool withHeader);
// The quick reference of a viewpoint; the overhead one depends on the maze's depth.
HelpTopic QuickMovingTopic(int viewpoint, int mazeDepth);

// Every topic in every form it takes.
std::vector<HelpTopic> AllHelpTopics();
