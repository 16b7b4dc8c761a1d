"""The profile's avatars, their frame and the experience bar."""
from creatures import face
from interface.declare import add_piece
from paint import (ELEMENTS, GOLD, PLUM, at, bar_fill, bar_track, clip, glow, jewel, light, medal, oval, ramp, rays,
                   shade)
from pipeline import add_picture

FOLDER = 'Replace/AvatarIcons/'
SIZE = 150
# Four frames side by side fill the avatar window, so a frame is wider than its ring.
FRAME_W, FRAME_H = 165, 150
AVATARS = ((3106, 'Water'), (3508, 'Air'), (3302, 'Magic'), (3201, 'Electric'), (3402, 'Water'),
           (3104, 'Magic'), (2861, 'Nature'), (3305, 'Air'), (3409, 'Fire'), (3502, 'Electric'),
           (3607, 'Magic'), (2821, 'Nature'), (3205, 'Fire'), (2831, 'Electric'), (3606, 'Water'))


def avatar(species_id, backdrop):
    colour, disc = ELEMENTS[backdrop][4], oval(0, 0, SIZE / 2 - 1)
    scene = ramp(disc, shade(colour), light(colour)) + rays(SIZE, '#FFFFFF', .14) + glow(0, 0, 66, light(colour, .85))
    return clip(disc, scene + at(0, 2, face(species_id, SIZE * .86)))


def avatar_frame():
    return at((FRAME_W - FRAME_H) / 2, 0, medal(FRAME_H, FRAME_H, PLUM, GOLD)) + at(
        FRAME_W / 2, FRAME_H / 2, ramp(oval(0, 0, 62), '#8A4312', '#8A4312') + jewel(0, -68, 5, PLUM))


for number, (species, element) in enumerate(AVATARS):
    add_picture(f'{FOLDER}avatar-icon-{number}.png', SIZE, SIZE, avatar, species, element, centred=True)
add_picture(FOLDER + 'btn-avatar-nor.png', FRAME_W, FRAME_H, avatar_frame)
add_piece(FOLDER + 'profileXpBarBack.png', 340, 44, bar_track, GOLD)
add_piece(FOLDER + 'profileXpBarFront.png', 326, 30, bar_fill, '#47D1F5')
