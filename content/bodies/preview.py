"""Plays a built body the way the game does, from its sheet, property list and row, for checking it by eye."""
import plistlib
import re

import numpy
from PIL import Image, ImageChops

from bodies import row as text
from bodies.declarations import DECLARED, row_of
from pipeline import encode_png

UNITS_PER_INCH = 72


class Preview:
    """Composes frames of one body. `stem` is the path of its sheet and property list without the extension."""

    def __init__(self, stem, row, additive=False):
        self.parts, self.sequences = text.read_parts(row), text.read_animations(row)
        self.lengths = text.read_counts(row.frames)
        self.body_scale = 2 * float(row.c1) / 100
        self.additive = additive
        sheet = Image.open(f'{stem}.png')
        self.density = round(sheet.info.get('dpi', [UNITS_PER_INCH])[0]) / UNITS_PER_INCH
        with open(f'{stem}.plist', 'rb') as file:
            frames = plistlib.load(file)['frames']
        sheet = sheet.convert('RGBA')
        self.sprites = [self._cut(sheet, frames[f'{row.age}{index + 1}.png']['frame'])
                        for index in range(len(self.parts))]

    @classmethod
    def of(cls, assets, product_id, age, additive=False):
        """The preview of a declared body, as built into the asset folder."""
        return cls(assets / DECLARED[product_id, age].stem, row_of(product_id, age), additive)

    def _cut(self, sheet, rectangle):
        x, y, width, height = (round(float(number) * self.density) for number in re.findall(r'[\d.]+', rectangle))
        return sheet.crop((x, y, x + width, y + height))

    def draw(self, canvas, origin, sequence, frame, zoom=1):
        """Draws a frame (counted from 1) onto an RGBA canvas, with the body's origin at that pixel."""
        poses = [_pose_at(keys, frame, self.lengths[sequence]) for keys in self.sequences[sequence]]
        to_canvas = _matrix(*origin, zoom, -zoom)
        for index in self._children(text.NO_PARENT):
            self._draw_branch(canvas, index, poses, to_canvas)

    def strip(self, sequence, count, cell, origin, zoom=1, backdrop='#4A3A85'):
        """`count` evenly spaced frames of a sequence, side by side in cells of `cell` pixels."""
        canvas = Image.new('RGBA', (cell[0] * count, cell[1]), backdrop)
        for step in range(count):
            frame = 1 + (self.lengths[sequence] - 1) * step / count
            self.draw(canvas, (origin[0] + step * cell[0], origin[1]), sequence, frame, zoom)
        return canvas

    def _children(self, parent):
        children = [index for index, part in enumerate(self.parts) if part.parent == parent]
        return sorted(children, key=lambda index: self.parts[index].z)

    def _draw_branch(self, canvas, index, poses, parent_matrix):
        pose, own_z = poses[index], self.parts[index].z
        matrix = parent_matrix @ _matrix(pose.x * self.body_scale, pose.y * self.body_scale, pose.scale_x,
                                         pose.scale_y, pose.rotation)
        children = self._children(index)
        for child in (child for child in children if self.parts[child].z < own_z):
            self._draw_branch(canvas, child, poses, matrix)
        if pose.opacity > 0 and abs(numpy.linalg.det(matrix)) > 1e-6:
            self._draw_sprite(canvas, index, matrix, pose.opacity)
        for child in (child for child in children if self.parts[child].z >= own_z):
            self._draw_branch(canvas, child, poses, matrix)

    def _draw_sprite(self, canvas, index, matrix, opacity):
        sprite, part, unit = self.sprites[index], self.parts[index], 1 / self.density
        width, height = sprite.size
        matrix = matrix @ _matrix(-part.anchor_x * width * unit, (1 - part.anchor_y) * height * unit, unit, -unit)
        corners = (matrix @ numpy.array([[0, width, 0, width], [0, 0, height, height], [1, 1, 1, 1]]))[:2]
        left, top = (max(0, int(side)) for side in corners.min(axis=1))
        right, bottom = (min(limit, int(side) + 1) for side, limit in zip(corners.max(axis=1), canvas.size))
        if right <= left or bottom <= top:
            return
        to_sprite = numpy.linalg.inv(matrix) @ _matrix(left, top, 1, 1)
        layer = sprite.transform((right - left, bottom - top), Image.AFFINE, tuple(to_sprite[:2].flat), Image.BILINEAR)
        layer.putalpha(layer.getchannel('A').point(lambda alpha: alpha * opacity))
        if self.additive:
            light = Image.alpha_composite(Image.new('RGBA', layer.size, 'black'), layer)
            layer = ImageChops.add(canvas.crop((left, top, right, bottom)), light)
        canvas.alpha_composite(layer, (left, top))


def stack(strips, columns=1):
    """Equal strips in a grid, as the bytes of a contact sheet."""
    width, height = strips[0].size
    sheet = Image.new('RGBA', (width * columns, height * -(-len(strips) // columns)))
    for index, strip in enumerate(strips):
        sheet.paste(strip, (index % columns * width, index // columns * height))
    return encode_png(sheet, 1)


def _matrix(x, y, scale_x, scale_y, clockwise=0):
    cos, sin = numpy.cos(numpy.radians(clockwise)), numpy.sin(numpy.radians(clockwise))
    return numpy.array([[cos * scale_x, sin * scale_y, x], [-sin * scale_x, cos * scale_y, y], [0, 0, 1]])


def _pose_at(keys, frame, length):
    """After its last key a part heads back to its first."""
    for start, end in zip(keys, keys[1:] + [keys[0]._replace(frame=length)]):
        if frame < end.frame:
            share = (frame - start.frame) / (end.frame - start.frame)
            turn = (end.rotation - start.rotation + 180) % 360 - 180
            if end.long_rotation:
                turn += 360 if turn < 0 else -360
            end = end._replace(rotation=start.rotation + turn)
            return text.Keyframe(*(first + (second - first) * share for first, second in zip(start, end)))
    return keys[-1]
