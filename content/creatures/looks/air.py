"""The looks of the Air species."""
from creatures.look import Look

LOOKS = {
    'Nimbit': Look(
        'floater', skull='cloud', mouth='happy', face='', mane='rainbow', charm='rain', hover=44),
    'Djinnado': Look(
        'genie', mouth='grin', eyes='bold', face='', ears='side', crest='topknot', collar='beads', arms='bare',
        held='hand_fan', hover=6, coat='#6FCFF0', belly='#EAF9FF', accent='#4A4FB5', iris='#FFB02E'),
    'Albaris': Look(
        'grand', skull='drake', mouth='smirk', face='chin gem', ears='plume', horns='swept', mane='fluff',
        wings='angel', tail='shard', marks='scales', feet='claw', coat='#F7FAFF', belly='#FFFFFF', accent='#A8D1FF',
        glow='#9BE3FF', trim='#B8D9FF'),
    'Pufflet': Look(
        'chick', skull='puff', mouth='beak', crest='tuft', wings='feather'),
    'Breezel': Look(
        'small_biped', skull='tufted', face='bib stripes', ears='long', tail='puff', feet='sock', collar='scarf',
        held='bow', iris='#E8588C'),
    'Galemane': Look(
        'tall', skull='horse', mouth='nostrils', face='muzzle star', ears='slim', crest='forelock', mane='windswept',
        wings='angel', tail='flowing', collar='amulet', feet='hoof', coat='#B8DEFF', accent='#7F6BE6', glow='#FFC9E6',
        iris='#7F6BE6'),
    'Blimpig': Look(
        'floater', skull='ball', mouth='pig', face='', ears='folded', hat='propeller', wings='angel', wing_size=.72,
        tail='curl', arms='stub', hover=22, coat='#FFB8C9', glow='#BDF1FF'),
    'Yetiff': Look(
        'brute', skull='puff', mouth='jaws', eyes='bold', face='disc', horns='curl', mane='shag', marks='fleece',
        arms='glove', feet='sock', held='ice_club', coat='#F1F7FF', belly='#A8D6F5', accent='#6F8FD9', trim='#D6ECFF',
        iris='#FFB02E'),
    'Zephyron': Look(
        'grand', skull='tufted', mouth='hook', eyes='bold', ears='plume', hat='crown', mane='ruff', tail='streamers',
        wings='feather', wing_size=1.1, iris='#FFB02E'),
    'Swoopsel': Look(
        'low', skull='taper', mouth='button', eyes='bold', eyewear='goggles', ears='nub', back='cape', tail='sickle',
        feet='sock', hover=20, coat='#F0D9B0', accent='#2FB8B0', iris='#2FB8B0', tail_size=.85),
    'Kiteray': Look(
        'floater', skull='kite', mouth='broad', face='quarters', wings='ray', wing_size=1.05, tail='ribbons', hover=34,
        coat='#6FD6E6', accent='#FFE07F', iris='#5558D9', tail_size=.85),
    'Talonshade': Look(
        'bird', mouth='hook', eyes='bold', face='bib mask', crest='tuft', wings='swift', tail='forked', head_size=.95,
        hover=30, coat='#5F7FB0', belly='#F1F9FF', accent='#2F3A73', glow='#5FE6D6', iris='#FFD23A', collar='scarf'),
    'Dandeloo': Look(
        'stem', mouth='tiny', eyes='lashed', face='', mane='seeds', feet='claw', head_size=.85, coat='#FFF3B8',
        accent='#6FD19B', iris='#3DBB54'),
    'Chimecrane': Look(
        'wader', mouth='spear', eyes='regal', face='', crest='plumes', tail='fan', tail_size=1.3, wings='angel',
        collar='bell', coat='#FBFDFF', accent='#3F4A8C', glow='#5FD6CC', iris='#B8692E'),
    'Astrelle': Look(
        'robed', skull='pup', mouth='smirk', eyes='lashed', face='chin star', horns='stub', hat='halo', mane='locks',
        wings='angel', tail='star', held='wheat', collar='amulet', hover=10, coat='#FFF0E0', belly='#FFFFFF',
        accent='#6F8FF0', glow='#FFE07F', iris='#5B6BE0'),
}
