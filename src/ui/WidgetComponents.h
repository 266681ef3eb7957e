#pragma once

// Names the shared widgets' component types (labels, effects, layout, blur and render order) for
// screen templates, with their field readers. Safe to call more than once; the boot calls it.
void RegisterWidgetComponents();
