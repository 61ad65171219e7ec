#pragma once

// The models of the weapons and head decorations that the catalogues name, and of their effects:
// "Model/Weapon/<id>", "Model/Weapon/Effect/<name>", "Model/Decoration/<id>" and "Model/Decoration/Effect/<name>".
//
// A weapon is one mesh, "Mesh" below the model's root, that stands along +y from its grip. A decoration is one mesh,
// "Mesh" below its root, that sits on the crown of the head; the devil's horns instead have two parts below it, the
// horns and the wings for the back.
namespace marvolune {

void AddItemModelTemplates();

}  // namespace marvolune
