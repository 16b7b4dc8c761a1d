"""Writes a Body as the skeleton, atlas and picture of a skeletal animation, in which y grows upwards."""
import json
from pathlib import PurePath

from bodies import FRAME_SECONDS
from pipeline import render

OPAQUE = 255


def skeleton_files(stem, figure, size, density):
    """The three files. The figure's joints need names of their own; its sequences are named "1", "2" and so on."""
    figure.check_tracks(stem)
    sheet = figure.sheet
    regions = [f'{joint.name} {cell.x} {cell.y} {cell.width} {cell.height}'
               for joint in figure.joints for cell in [sheet.cells[joint.art]]]
    animations = {str(number): _animation(figure, sequence) for number, sequence in enumerate(figure.sequences, 1)}
    bones = [bone for root in figure.roots for bone in _bones(figure, root)]
    return {f'{stem}.png': render(sheet.width, sheet.height, sheet.art(), density),
            f'{stem}.atlas': '\n'.join([f'{PurePath(stem).name}.png', *regions, '']),
            f'{stem}.json': json.dumps({'width': size[0], 'height': size[1], 'bones': bones, 'animations': animations})}


def _place(figure, x, y):
    return round(x * figure.zoom, 1), round(-y * figure.zoom, 1)


def _bones(figure, joint, parent=None):
    cell = figure.sheet.cells[joint.art]
    x, y = _place(figure, joint.x, joint.y)
    bone = {'name': joint.name, 'x': x, 'y': y, 'region': joint.name,
            'pivot': [cell.pivot_x, cell.height - cell.pivot_y], 'z': figure.joints.index(joint)}
    yield bone | {'parent': parent.name} if parent else bone
    for child in joint.behind + joint.front:
        yield from _bones(figure, child, joint)


def _animation(figure, sequence):
    def timelines(track):
        keys = [(round((frame - 1) * FRAME_SECONDS, 2), pose) for frame, pose in track.keyframes(sequence.frames)]
        return {'position': [[time, *_place(figure, pose.x, pose.y)] for time, pose in keys],
                'rotation': [[time, round(pose.turn, 1)] for time, pose in keys],
                'scale': [[time, round(pose.scale_x, 3), round(pose.scale_y, 3)] for time, pose in keys],
                'opacity': [[time, round(pose.opacity * OPAQUE)] for time, pose in keys]}
    return {'duration': round((sequence.frames - 1) * FRAME_SECONDS, 2),
            'tracks': {name: timelines(track) for name, track in sequence.tracks.items()}}
