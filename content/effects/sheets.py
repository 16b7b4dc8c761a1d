"""Contact sheets of the effects, played from the built files."""
from bodies.declarations import DECLARED
from bodies.preview import Preview, stack
from effects.guide import guide
from paint import at, box, flat
from pipeline import contact_sheet, render

MOMENTS = 8


def declared_in(module):
    return [key[0] for key, declared in sorted(DECLARED.items()) if declared.module == module]


def power_sheet(assets, ids, backdrop, columns):
    previews = (Preview.of(assets, power_id, 'b', additive=True) for power_id in ids)
    return stack([preview.strip(0, MOMENTS, (150, 190), (80, 182), .58, backdrop) for preview in previews], columns)


@contact_sheet('effects-skills')
def skill_sheet(assets):
    return power_sheet(assets, declared_in('effects.skills'), '#5A5040', 2)


@contact_sheet('effects-hits')
def hit_sheet(assets):
    return power_sheet(assets, declared_in('effects.hits'), '#B9955F', 1)


@contact_sheet('effects-other')
def other_sheet(assets):
    shown = [(7557, 0, .7), (6302, 0, .55), (8202, 0, .8), (6309, 4, .8), (7611, 0, 1.2), (7616, 0, .36), (7620, 0, .5),
             (7615, 0, .55), (7615, 1, .55)]
    return stack([Preview.of(assets, body_id, 'a').strip(sequence, MOMENTS, (280, 270), (140, 244), zoom)
                  for body_id, sequence, zoom in shown])


@contact_sheet('guide')
def guide_sheet(_assets):
    """Each animation a third of the way through."""
    figure = guide()

    def pose(index, sequence):
        turns = {name: track.pose(.3, 1).turn for name, track in sequence.tracks.items()}
        return at(100 + 220 * index, 250, ''.join(root.draw(turns) for root in figure.roots))
    poses = ''.join(pose(index, sequence) for index, sequence in enumerate(figure.sequences))
    return render(1120, 260, flat(box(0, 0, 1120, 260), '#4A3A85') + poses)
