// LNAV steering: the cross-track error, the steering point on the active (or
// direct-to) leg and the heading command, then the heading-bug key event.
#pragma once

struct FlyByArc;

// `arc`: the fly-by turn the aircraft is in or is flying the leg in of
// (the flown path's), steered along instead of the active leg; null for none.
void steer_lnav(const FlyByArc* arc = nullptr);
void output_heading_bug();
