"""The looks of the Electric species."""
from creatures.look import Look

LOOKS = {
    'Bumbulb': Look(
        'blob', mouth='happy', face='bands', horns='feeler', wings='bug', tail='sting', feet='sock'),
    'Filamoth': Look(
        'small_biped', mouth='tiny', eyes='lashed', face='disc', horns='feather', mane='fluff', wings='moth',
        wing_size=1.3, held='lantern', hover=16, coat='#FFDD6B', accent='#8A63E8', glow='#FFE45C', iris='#8A63E8'),
    'Circuitail': Look(
        'pear', skull='screen', mouth='tiny', eyes='lit', face='screen', horns='aerial', wings='panel', tail='plug',
        marks='circuit', feet='claw', arms='glove', coat='#3FC9B8', belly='#2F4A9E', accent='#FFD23A'),
    'Quillvolt': Look(
        'small_biped', skull='taper', mouth='button', face='disc', ears='nub', mane='quills', held='bow',
        coat='#FFD98A', glow='#FFE45C', iris='#5558D9', accent='#A8622F'),
    'Goalgon': Look(
        'pear', skull='pup', mouth='laugh', eyes='bold', face='chin headband', horns='stub', wings='bat', wing_size=.8,
        tail='spade', marks='jersey', feet='sock', held='football', accent='#F0453F', belly='#FFFDF2', iris='#3DBB54'),
    'Stormstrut': Look(
        'wader', skull='tufted', mouth='beak', eyes='bold', face='disc', crest='lightning', tail='cloud',
        wings='feather', collar='amulet', coat='#5F6BE0', belly='#E6ECFF', accent='#FFD23A', iris='#FFB02E'),
    'Dynamole': Look(
        'pear', skull='taper', mouth='snuffle', eyes='calm', hat='miner', held='pickaxe', feet='claw', outfit='belt',
        coat='#A8744F', iris='#5558D9'),
    'Thunderox': Look(
        'brute', skull='snout', mouth='muzzle', eyes='bold', ears='side', horns='bolt', crest='tuft', mane='fur',
        tail='bolt', feet='sock', arms='plated', outfit='belt', held='hammer'),
    'Titanvolt': Look(
        'brute', skull='blunt', mouth='underbite', eyes='bold', face='chin gem', horns='great', crest='mohawk',
        wings='bat', wing_size=1.15, tail='club', marks='breastplate', feet='claw', arms='plated', held='thunderbolt',
        coat='#4F63CF', belly='#D6E4FF', accent='#FFB02E', iris='#22D3E6'),
    'Joltandit': Look(
        'small_biped', skull='tufted', mouth='grin', eyes='bold', face='bib mask', ears='button', tail='ringed',
        feet='sock', arms='glove', collar='scarf', held='dagger', iris='#22C3D6'),
    'Rivetail': Look(
        'prowler', skull='drake', mouth='fangs', eyes='bold', face='chin rivets', ears='cog', crest='blade',
        wings='blades', wing_size=1.1, tail='saw', marks='rivets', feet='claw', coat='#AEBBD9', belly='#E9F0FF',
        accent='#F5A11F', iris='#F0453F', tail_size=.9),
    'Ampanther': Look(
        'prowler', skull='tufted', mouth='sabres', eyes='bold', face='bib stripes', ears='lynx', tail='zigzag',
        marks='bolts', feet='sock', charm='sparks', coat='#4A4AA8', belly='#C9CFFF', accent='#FFD23A', iris='#FFD23A'),
    'Plugpup': Look(
        'cub', mouth='pant', face='bib patch', ears='floppy', crest='bulb', tail='plug', collar='bell', coat='#FFE08A',
        accent='#D98A3F', iris='#96583F'),
    'Alpacharge': Look(
        'long_necked', skull='taper', mouth='button', eyes='lashed', ears='slim', crest='wool', tail='puff',
        marks='fleece', outfit='blanket', collar='bell', feet='hoof', charm='sparks', coat='#FFE9A8', belly='#FFFDF2'),
    'Kirinova': Look(
        'tall', skull='horse', mouth='nostrils', eyes='regal', face='muzzle gem', ears='side', horns='fork',
        mane='drums clouds', tail='streamers', marks='scales', feet='hoof', coat='#FFC933', iris='#5558D9'),
}
