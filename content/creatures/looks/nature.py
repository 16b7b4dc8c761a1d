"""The looks of the Nature species."""
from creatures.look import Look

LOOKS = {
    'Turnipip': Look(
        'blob', skull='bulb', mouth='happy', face='blush_top', crest='greens', arms='stub', held='twig',
        coat='#FFF6E6', accent='#D66FDB', iris='#3DBB54'),
    'Shroomog': Look(
        'small_biped', skull='wide', mouth='broad', face='bib spots', hat='toadstool', collar='scarf', held='blossom',
        coat='#5FCB6B', iris='#E8A02E'),
    'Oakenwise': Look(
        'brute', skull='stump', mouth='beard', eyes='calm', face='bark', eyewear='brows', mane='canopy', marks='bark',
        arms='bare', feet='claw', held='crook', coat='#B07A4F', belly='#DBB07F', accent='#5FBF4A', glow='#FFD23A',
        iris='#3DBB54'),
    'Acornet': Look(
        'small_biped', skull='tufted', mouth='buck', ears='point', hat='acorn', tail='squirrel', held='sling',
        coat='#E68A45', belly='#FFF0D1', accent='#FFC9A0', glow='#B9763F', iris='#3DBB54'),
    'Prickaroo': Look(
        'potted', skull='column', mouth='happy', face='ribs', hat='sombrero', mane='cactus_arms', coat='#4FBF73',
        iris='#B8692E'),
    'Sakuryn': Look(
        'sky_serpent', skull='drake', mouth='smirk', eyes='regal', face='chin scales', ears='side', horns='bough',
        mane='barbels', back='spines', tail='leafy', charm='petals', hover=10, coat='#FFA8C7', belly='#FFF6F0',
        accent='#E6456F', glow='#FFE3EE', iris='#3DBB54'),
    'Hornbud': Look(
        'crawler', mouth='happy', eyes='bold', crest='pronged', outfit='carapace', coat='#4F9E8C', belly='#E6F5C9',
        accent='#9BD93F', iris='#E8A02E'),
    'Bambruin': Look(
        'pear', mouth='smile', eyes='bold', face='panda', ears='dark', hat='conical', marks='vest', outfit='sash',
        arms='sleeve', feet='sock', held='bamboo', coat='#FFF9EE', belly='#FFFFFF', accent='#4A4573', iris='#5CC241'),
    'Cragmaw': Look(
        'stout', skull='blunt', mouth='underbite', eyes='bold', face='chin stone', horns='stub', back='crags',
        tail='club', marks='stone', feet='claw', coat='#A89B94', belly='#E6D9C2', accent='#857AA0', glow='#8FF07F',
        iris='#FFB02E', tail_size=.8, head_size=.92),
    'Snapsprout': Look(
        'stem', skull='bun', mouth='jaws', eyes='bold', face='blotches', crest='sprout', coat='#9BD93F',
        accent='#3FAE58', iris='#E8588C'),
    'Briarose': Look(
        'small_biped', skull='pup', mouth='smirk', eyes='regal', face='chin', horns='thorn', mane='petals',
        wings='leaves', tail='rose', held='rapier', feet='claw', coat='#6FC95F', accent='#2F8C55', glow='#F0456B',
        iris='#E8588C', wing_size=.9, tail_size=1.1),
    'Mantisickle': Look(
        'small_biped', skull='wedge', mouth='stern', eyes='bold', face='chin gem', horns='whip', wings='bug',
        wing_size=1.3, tail='abdomen', marks='plates', arms='scythe', feet='claw', coat='#A8E04F', accent='#3F9E55',
        iris='#F0453F'),
    'Mossnail': Look(
        'snail', mouth='happy', crest='sprout', coat='#B4E35A', iris='#B8692E'),
    'Melondrake': Look(
        'pear', skull='pup', mouth='laugh', face='chin rind', ears='side', hat='fruit', wings='leaves', tail='slick',
        marks='rind pips', held='melon', feet='claw', coat='#6FD15F', accent='#2F8C4A', iris='#F0453F'),
    'Elderbloom': Look(
        'tall', skull='taper', mouth='button', ears='side', horns='antler', mane='leaves', tail='bushy', marks='spots',
        head_size=1.08, charm='petals', coat='#D9975A', accent='#6CCB4A', iris='#3DBB54'),
}
