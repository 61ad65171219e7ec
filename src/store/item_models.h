#pragma once

// The models of the weapons and head decorations that the catalogues name, and of their effects:
// "Model/Weapon/<id>", "Model/Weapon/Effect/<name>", "Model/Decoration/<id>" and "Model/Decoration/Effect/<name>".
//
// A weapon is one mesh, "Mesh" below the model's root, that stands along +y from its grip. A decoration is one mesh
// that sits on the crown of the head and, for some, a second one for the back: its wings.
namespace marvolune {

void AddItemModelTemplates();

}  // namespace marvolune
