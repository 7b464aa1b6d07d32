#pragma once
// Walking the UI as the renderer draws it and as the pointer meets it (ui_pointer.hpp). Canvases
// draw in order of sortingOrder (then creation); inside a canvas, an object draws before its
// children and a later sibling over an earlier one. Points are in canvas units (see
// rect_transform.hpp).
#include <functional>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class Canvas;
class GameObject;

// Enabled canvases on active objects that are not inside another canvas, in drawing order.
std::vector<Canvas*> CanvasesInDrawOrder();
// Every active object of the canvas's tree, the canvas object first, in drawing order.
void ForEachInDrawOrder(const Canvas& canvas, const std::function<void(GameObject&)>& visit);
// The product of the fade factors of the panel toggles on the object and above it.
float UiAlpha(const GameObject& object);

}  // namespace engine
