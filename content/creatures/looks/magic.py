"""The looks of the Magic species."""
from creatures.look import Look

LOOKS = {
    'Wispook': Look(
        'floater', skull='ghost', mouth='happy', face='', crest='wisp', arms='stub', held='lantern', hover=16,
        coat='#EDE3FF', accent='#8A63E8', iris='#8A63E8'),
    'Hootoracle': Look(
        'bird', mouth='beak', eyes='calm', face='disc', hat='wizard', tail='fan', wings='feather', wing_size=.74,
        collar='amulet', coat='#D66FDB', accent='#8A63E8', iris='#FFB02E'),
    'Orbitan': Look(
        'pear', skull='drake', mouth='fangs', eyes='calm', face='chin freckles gem', horns='swept', wings='starry',
        wing_size=1.35, tail='star', marks='planet', outfit='orbit', charm='moons', feet='claw', hover=18,
        coat='#6B4FD1', accent='#FF8A6B', iris='#FFB02E'),
    'Flitterfang': Look(
        'floater', mouth='grin', face='disc', ears='bat', wings='spread', wing_size=1.05, hover=26, coat='#7F5FC9',
        iris='#F0453F'),
    'Jestail': Look(
        'small_biped', mouth='broad', face='disc', ears='monkey', hat='jester', tail='coil', collar='ruffle',
        held='juggling', feet='sock', coat='#C98F66', belly='#FFE6D1', accent='#F0458F', glow='#35C9C2',
        iris='#B8692E'),
    'Sphinxel': Look(
        'grand', mouth='whiskers', eyes='regal', face='bib gem', ears='point', mane='nemes', wings='feather',
        tail='tassel', collar='beads', coat='#E6B873', belly='#FFF0D1', accent='#5B50D6', iris='#22C3B0',
        head_size=.95),
    'Chompchest': Look(
        'blob', skull='chest', mouth='jaws', eyes='bold', face='planks', crest='hoard', feet='sock', charm='sparkles',
        coat='#A85F8C', accent='#FFC933', iris='#FFD23A'),
    'Glyphstone': Look(
        'brute', skull='slab', mouth='stern', eyes='lit', face='stone rune', marks='runes', arms='boulder',
        feet='claw', charm='pebbles', head_size=.85, coat='#8F86C2', belly='#7A70B0'),
    'Prismaw': Look(
        'grand', skull='snout', mouth='fangs', eyes='bold', face='bib star', ears='fin', horns='crystals',
        tail='shard', wings='bat', marks='stripes', collar='amulet', coat='#5561D6', iris='#E858B8', wing_size=1.05),
    'Hexkit': Look(
        'cub', skull='tufted', face='bib star', ears='point', tail='bushy', marks='stripes', coat='#C493FA',
        iris='#22C3B0'),
    'Cobracadabra': Look(
        'serpent', skull='pup', mouth='hiss', eyes='calm', face='chin', hat='turban', mane='hood', tail='slick',
        marks='blotches', head_size=.9, coat='#9B4FD1', belly='#FFE9B8', accent='#FF8AC9', iris='#FFB02E'),
    'Lunaryx': Look(
        'sky_serpent', skull='snout', mouth='smirk', eyes='bold', face='chin moon freckles', ears='fin', mane='moon',
        back='spines', tail='moon', charm='sparkles', hover=10, coat='#3F4599', belly='#CFD6FF', accent='#9BA8FF',
        glow='#FFF6C9', trim='#FFE98A', iris='#FFD23A', tail_size=.9),
    'Tonikin': Look(
        'blob', skull='flask', mouth='happy', face='potion', hat='cork', arms='stub', feet='sock', coat='#D6F1FF',
        accent='#F25CC9', iris='#8A63E8', held='twig'),
    'Dozeleph': Look(
        'stout', mouth='trunk', eyes='sleepy', face='', ears='elephant', hat='nightcap', tail='tassel', tail_size=.7,
        marks='stars', feet='claw', charm='snores', coat='#B3A3F0', accent='#5B6BE0', glow='#FFE98A'),
    'Faewyn': Look(
        'small_biped', skull='pup', mouth='laugh', eyes='lashed', face='chin freckles', ears='side', horns='spiral',
        crest='wreath', wings='butterfly', wing_size=1.45, tail='coil', tail_size=.8, held='star_wand', hover=22,
        coat='#F0B3F5', belly='#FFF6FF', accent='#B05FE6', iris='#22C3B0'),
}
