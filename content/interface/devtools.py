"""The developer's simulation panels."""
from interface.declare import add_piece
from paint import GREEN, backdrop, button_face, light_plate

FOLDER = 'Replace/Simulation/'

add_piece('Replace/Fight/background.png', 1136, 640, backdrop, '#2F8F8A', density=1)
add_piece(FOLDER + 'bg-battle-cell.png', 200, 60, light_plate)
add_piece(FOLDER + 'bg-product-cell.png', 190, 56, light_plate)
add_piece(FOLDER + 'btn-singleinfo-slot.png', 124, 112, light_plate)
add_piece(FOLDER + 'btn-fight-button.png', 220, 64, button_face, GREEN)
